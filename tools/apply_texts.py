#!/usr/bin/env python3
"""Writes the language data of the hand-written templates: the per-language texts of assets/texts
and what goes with them.

Each label in TEMPLATE_TEXTS gets a LanguageTransformer (added when missing) whose fifteen strings
and fonts come from the text table; the labels in TEMPLATE_FONT_ONLY, filled at run time, get a
LanguageTransformerStandalone for the font (and, in TEMPLATE_ARABIC_FIX, the Arabic fix their
writer calls); TEMPLATE_FONT_SIZES shrinks labels where a language runs long; TEMPLATE_SYMBOLS puts
an arrow beside a button's word, at each language's offset. Running it again changes nothing, so
after a merge of a template it puts back what the merge lost.
Run after editing assets/texts; `--check` only reports templates that differ (exit 1)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_frontend_scenes import BOLD, LANGUAGE_FONTS, ROOT, find_path, font_sizes, load_texts, transformer  # noqa: E402

TEMPLATE_TEXTS = {
    "LevelFrame": {
        "Canvas/PausedWindow/batch1/Title": ("frame.paused", BOLD),
        "Canvas/PausedWindow/batch1/ResumeButton/Label": ("frame.resume", BOLD),
        "Canvas/PausedWindow/batch1/SoundButton/Label": "frame.sound",
        "Canvas/PausedWindow/batch1/MusicButton/Label": "frame.music",
        "Canvas/PausedWindow/batch1/VibrationButton/Label": "frame.vibrate",
        "Canvas/PausedWindow/batch1/Hint": "frame.back_key",
        "Canvas/PausedWindow/batch2/RestartButton/Label": "frame.restart",
        "Canvas/PausedWindow/batch2/MainMenuButton/Label": "frame.main_menu",
        "Canvas/MissionSuccessfulWindow/MissionSuccessfulTitle": ("frame.complete", BOLD),
        "Canvas/MissionSuccessfulWindow/restart/Label": "frame.restart",
        "Canvas/MissionSuccessfulWindow/main menu/Label": "frame.menu",
        "Canvas/MissionSuccessfulWindow/next/Label": ("frame.next", BOLD),
        "Canvas/MissionFailedWindow/MissionFailedTitle": ("frame.failed", BOLD),
        "Canvas/MissionFailedWindow/restart/Label": "frame.restart",
        "Canvas/MissionFailedWindow/main menu/Label": "frame.menu",
        "Canvas/MissionFailedWindow/video_next/Label": "frame.skip",
    },
    "SkipLevelButton": {
        "Label": ("frame.skip_level", BOLD),
    },
}
TEMPLATE_FONT_ONLY = {
    "LevelFrame": ["Canvas/MissionWindow/MissionText"],
}
TEMPLATE_ARABIC_FIX = {
    "LevelFrame": ["Canvas/MissionWindow/MissionText"],
}
TEMPLATE_FONT_SIZES = {
    "LevelFrame": {"Canvas/MissionSuccessfulWindow/MissionSuccessfulTitle": {"Italian": 72}},
}
OFFSET_FIELDS = ["britishenglishOffset", "hindiOffset", "portugueseOffset", "spanishOffset", "germanOffset",
                 "indonesianOffset", "americanenglishOffset", "russianOffset", "koreanOffset", "japaneseOffset",
                 "arabicOffset", "frenchOffset", "italianOffset", "chineseOffset", "danishOffset"]
# Button: the arrow's x by language code, beside the word (half its width at 44 and a gap).
TEMPLATE_SYMBOLS = {
    "LevelFrame": {
        "Canvas/MissionSuccessfulWindow/next": [81, 73, 122, 134, 101, 103, 81, 92, 63, 67, 70, 113, 98, 88, 95],
        "Canvas/MissionFailedWindow/video_next": [-69, -56, -90, -97, -99, -102, -69, -124, -103, -109, -60, -98, -84,
                                                  -66, -101],
    },
}


def template_objects(doc):
    """A template is one object (its root) or a file of objects."""
    return doc["objects"] if "objects" in doc else [doc]


def locate(doc, path):
    objects = template_objects(doc)
    if "objects" not in doc:  # paths below the root
        return find_path(objects[0].get("children", []), path)
    return find_path(objects, path)


def replace_component(o, new):
    comps = o.setdefault("components", [])
    for i, c in enumerate(comps):
        if c.get("type") == new["type"]:
            comps[i] = new
            return
    comps.append(new)


def arrow(offsets, color):
    """The symbol beside a button's word: "Arrow", placed by LockSymbolPositioner."""
    return {"name": "Arrow",
            "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                     "anchoredPosition": [offsets[0], 2], "sizeDelta": [44, 60]},
            "components": [{"type": "Label", "text": "▶", "font": "standard", "fontSize": 30, "alignment": "middleCenter",
                            "color": color, "wrap": False, "raycastTarget": False},
                           dict({"type": "LockSymbolPositioner"}, **dict(zip(OFFSET_FIELDS, offsets)))]}


def replace_child(o, new):
    children = o.setdefault("children", [])
    for i, c in enumerate(children):
        if c.get("name") == new["name"]:
            children[i] = new
            return
    children.append(new)


def apply(doc, name, texts):
    for path, entry in TEMPLATE_TEXTS.get(name, {}).items():
        key, fmt = entry if isinstance(entry, tuple) else (entry, "{}")
        replace_component(locate(doc, path), transformer(texts, key, fmt))
    for path in TEMPLATE_FONT_ONLY.get(name, []):
        replace_component(locate(doc, path), dict({"type": "LanguageTransformerStandalone"}, **LANGUAGE_FONTS))
    for path in TEMPLATE_ARABIC_FIX.get(name, []):
        o = locate(doc, path)
        if not any(c.get("type") == "FixArabic3DText" for c in o.get("components", [])):
            replace_component(o, {"type": "FixArabic3DText"})
    for path, smaller in TEMPLATE_FONT_SIZES.get(name, {}).items():
        o = locate(doc, path)
        replace_component(o, font_sizes(o, path, smaller))
    for path, offsets in TEMPLATE_SYMBOLS.get(name, {}).items():
        button = locate(doc, path)
        word = next(c for c in locate(doc, path + "/Label")["components"] if c["type"] == "Label")
        replace_child(button, arrow(offsets, word.get("color", "#ffffff")))
    return doc


def main(check):
    texts = load_texts()
    stale = []
    tables = (TEMPLATE_TEXTS, TEMPLATE_FONT_ONLY, TEMPLATE_ARABIC_FIX, TEMPLATE_FONT_SIZES, TEMPLATE_SYMBOLS)
    for name in sorted(set().union(*tables)):
        path = os.path.join(ROOT, "templates", name + ".json")
        with open(path) as f:
            old = f.read()
        new = json.dumps(apply(json.loads(old), name, texts), ensure_ascii=False, indent=1)
        if new == old:
            continue
        stale.append(path)
        if not check:
            with open(path, "w") as f:
                f.write(new)
    for path in stale:
        print(("differs from the language tables: " if check else "wrote ") + os.path.relpath(path, os.path.join(ROOT, "..")))
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main("--check" in sys.argv[1:]))
