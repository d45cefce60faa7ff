#!/usr/bin/env python3
"""Writes the level frame's hint window and credits window into assets/templates/LevelFrame.json
(the rest of that file is edited by hand): the thirteen hint pages with the HintWindow that shows
them, the hint button's useHint, and the credits that roll after the last level, with their music.
Run it again after changing a page or a text of assets/texts ("hint.*", "credits.*", "privacy.*");
`--check` only reports the files that are behind (exit 1)."""
import json
import os
import sys

import hint_content as hc
from make_frontend_scenes import BOLD, ROOT, obj, rect

FRAME = os.path.join(ROOT, "templates", "LevelFrame.json")
WINDOW = "Canvas/HintsWindow"


def child(o, name):
    return next(c for c in o.get("children", []) if c.get("name") == name)


def components(o, kind):
    return [c for c in o.get("components", []) if c.get("type") == kind]


def set_component(o, component):
    """Puts `component` on `o`, replacing one of its type."""
    o["components"] = [c for c in o.get("components", []) if c.get("type") != component["type"]] + [component]


def texts(o, key, fmt="{}"):
    """Gives the label on `o` the texts of `key`, keeping its look."""
    own = components(o, "Label")[0]
    new = hc.text_label(key, own["fontSize"], fmt=fmt)
    own["text"] = new[0]["text"]
    set_component(o, new[1])


def hints_window(window):
    """The pages go between the panel and the exit button, so they draw over the one and under the other."""
    keep = [c for c in window["children"] if c["name"] not in {hc.PAGE_NAMES.get(p, p) for p in hc.PAGES}]
    at = next(i for i, c in enumerate(keep) if c["name"] == "MenuWindow") + 1
    window["children"] = keep[:at] + [hc.hint_page(p, (0, -30)) for p in hc.PAGES] + keep[at:]
    set_component(window, {"type": "HintWindow", "hintButton": "Canvas/ControlsWindow/HintButton", "hint": "noHint",
                           **hc.page_fields(WINDOW, hc.PAGES)})
    heading = child(child(window, "HintWindowTitleHolder"), "HintWindowTitle")
    texts(heading, "hint.heading", BOLD)


def hint_button(controls):
    """The hint button sits among the controls window's own children, added by the frame."""
    button = next(c for c in controls["overrides"]["."]["children"] if c["name"] == "HintButton")
    set_component(button, {"type": "useHint", "hintRequired": True})


def credits_window(window):
    """After the last level: the credits roll with their music over the finished game's line."""
    path = "Canvas/CreditsWindow"
    music = {"type": "AudioSource", "clip": "credits_music", "loop": True}
    scroller, viewport = hc.credits_roll(path, (1300, 560), [components(window, "Image")[0], music])
    window["components"] = scroller
    viewport["rect"]["anchoredPosition"] = [0, 20]
    title = child(window, "Title")
    texts(title, "credits.title", BOLD)
    finished = obj("Finished", rect((0, -240), (1400, 80), (0.5, 1)), hc.text_label("credits.finished", 46))
    menu = child(window, "MainMenuButton")
    texts(child(menu, "Label"), "frame.main_menu")
    loading = path + "/Loading"
    set_component(menu, {"type": "Load_Level_Loadingwindow", "LoadingAnimation": loading,
                         "loadingbar": loading + "/Bar/Fill", "levelWaitTime": 0.2})
    next(c for c in menu["components"] if c["type"] == "Button")["onClick"] = [
        {"target": path + "/MainMenuButton", "op": "LoadLevel", "arg": "Title", "component": "Load_Level_Loadingwindow"}]
    click = obj("click", None, [{"type": "AudioSource", "clip": "click"}])
    menu["rect"]["anchoredPosition"] = [230, 160]
    window["children"] = [title, finished, viewport, menu, world_map_button(menu, path), click, loading_screen(loading)]


def world_map_button(menu, window_path):
    """Beside the main menu button: straight to the map, to play any level again."""
    button = json.loads(json.dumps(menu))
    button["name"] = "WorldMapButton"
    button["rect"]["anchoredPosition"] = [-230, 160]
    button["components"] = [c for c in button["components"] if c["type"] in ("Image", "Button")] + [{"type": "Load_Level", "level": "Map"}]
    next(c for c in button["components"] if c["type"] == "Button")["onClick"] = [
        {"target": window_path + "/WorldMapButton", "op": "LoadLevel", "component": "Load_Level"}]
    texts(child(button, "Label"), "credits.world_map")
    return button


def loading_screen(path):
    """On the way back to the title: out of black, a bar that fills in a second and a half."""
    bar = obj("Bar", rect((0, -60), (1000, 60)), [{"type": "Image", "sprite": "ui_panel", "color": "#101826"}], [
        obj("Fill", rect((0, 0), (-12, -12), (0, 0), (1, 1)),
            [{"type": "Image", "color": "#7ed957", "fillMethod": "horizontal", "fillOrigin": "left", "fillAmount": 0}])])
    black = obj("Black", rect((0, 0), (0, 0), (0, 0), (1, 1)),
                [{"type": "Image", "color": "#000000", "raycastTarget": False}, {"type": "Animator", "controller": "Fade"}])
    return obj("Loading", rect((0, 0), (0, 0), (0, 0), (1, 1)),
               [{"type": "Image", "color": "#0f1826"}, {"type": "loadingBarLevel", "loadingtime": 1.5, "loadingbar": path + "/Bar/Fill"},
                {"type": "black_screen", "blackscreen": path + "/Black"}],
               [obj("Caption", rect((0, 60), (800, 90)), hc.text_label("loading.loading", 56)), bar, black], active=False)


# The hint page each sample scene shows (its HintWindow::hint over the frame's noHint); the
# numbered levels take theirs from their descriptions (tools/make_levels.py, "hint").
LEVEL_HINTS = {
    "GoalCarry": "moveObject", "GoalArrange": "arrangeObject", "GoalFire": "fireTruck", "DriveFire": "fireTruck",
    "GoalAsphalt": "Asphalt", "DrivePour": "Asphalt", "GoalDestroy": "wrekkingBall", "DriveTools": "jackHammer",
    "GoalJackhammer": "jackHammer", "DriveDig": "tunnelBoring", "GoalTunnel": "tunnelBoring", "DriveTest": "battleTank",
    "DriveSubmarine": "mineBuster", "DriveSeaMines": "mineBuster",
}


def with_hint(frame, hint):
    frame.setdefault("overrides", {})[WINDOW] = {"components": {"HintWindow": {"hint": hint}}}
    return frame


def level_with_hint(text, hint):
    """The level scene `text` with its hint in its frame's overrides, in the file's own layout:
    either the frame is one line of its own, or the file is indented by one."""
    lines = text.split("\n")
    for i, line in enumerate(lines):
        body = line.strip().rstrip(",")
        if body.startswith('{"template": "LevelFrame"'):
            frame = with_hint(json.loads(body), hint)
            lines[i] = line[:len(line) - len(line.lstrip())] + json.dumps(frame) + ("," if line.rstrip().endswith(",") else "")
            return "\n".join(lines)
    doc = json.loads(text)
    with_hint(next(o for o in doc["objects"] if o.get("template") == "LevelFrame"), hint)
    return json.dumps(doc, ensure_ascii=False, indent=1) + ("\n" if text.endswith("\n") else "")


def frame_with_windows(text):
    frame = json.loads(text)
    canvas = next(o for o in frame["objects"] if o.get("name") == "Canvas")
    hints_window(child(canvas, "HintsWindow"))
    hint_button(next(c for c in canvas["children"] if c.get("template") == "ControlsWindow"))
    credits_window(child(canvas, "CreditsWindow"))
    return json.dumps(frame, ensure_ascii=False, indent=1)


def main(check):
    """Rewrites the files; with --check only lists those behind the texts and pages (exit 1)."""
    jobs = [(FRAME, frame_with_windows)]
    jobs += [(os.path.join(ROOT, "scenes", scene + ".json"), lambda text, h=hint: level_with_hint(text, h))
             for scene, hint in LEVEL_HINTS.items()]
    stale = []
    for path, make in jobs:
        with open(path) as f:
            old = f.read()
        new = make(old)
        if new == old:
            continue
        stale.append(os.path.relpath(path, os.path.join(ROOT, "..")))
        if not check:
            with open(path, "w") as f:
                f.write(new)
    for path in stale:
        print(("behind the hint and credit texts: " if check else "wrote ") + path)
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main("--check" in sys.argv[1:]))
