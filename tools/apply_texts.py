#!/usr/bin/env python3
"""Writes the per-language texts of assets/texts into the hand-written templates' labels.

Each label in TEMPLATE_TEXTS gets a LanguageTransformer (added when missing) whose fifteen strings
and fonts come from the text table; the labels in TEMPLATE_FONT_ONLY, filled at run time, get a
LanguageTransformerStandalone for the font. Running it again on unchanged texts changes nothing.
Run after editing assets/texts; `--check` only reports templates whose strings differ (exit 1)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_frontend_scenes import BOLD, LANGUAGE_FONTS, ROOT, find_path, load_texts, transformer  # noqa: E402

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


def apply(doc, name, texts):
    for path, entry in TEMPLATE_TEXTS.get(name, {}).items():
        key, fmt = entry if isinstance(entry, tuple) else (entry, "{}")
        replace_component(locate(doc, path), transformer(texts, key, fmt))
    for path in TEMPLATE_FONT_ONLY.get(name, []):
        replace_component(locate(doc, path), dict({"type": "LanguageTransformerStandalone"}, **LANGUAGE_FONTS))
    return doc


def main(check):
    texts = load_texts()
    stale = []
    for name in sorted(set(TEMPLATE_TEXTS) | set(TEMPLATE_FONT_ONLY)):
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
        print(("differs from the text table: " if check else "wrote ") + os.path.relpath(path, os.path.join(ROOT, "..")))
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main("--check" in sys.argv[1:]))
