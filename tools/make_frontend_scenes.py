#!/usr/bin/env python3
"""Writes the title and world-map scenes (assets/scenes/Title.json, Map.json) and their sprites.

The two scenes repeat one pattern many times (window parts, 105 level nodes), so they are made
here rather than by hand; run it again after changing the layout."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
LINEAR = [[0, 0, 2.2, 2.2], [1, 1, 0, 0]]


def rect(pos, size, amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def label(text, size=44, color="#ffffff", align="middleCenter", font="standard"):
    return {"type": "Label", "text": text, "font": font, "fontSize": size, "alignment": align, "color": color, "wrap": True}


def obj(name, r=None, comps=(), children=(), active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if r:
        o["rect"] = r
    if scale is not None:
        o["transform"] = {"scale": scale}
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def click(target, op, component):
    return [{"target": target, "op": op, "component": component}]


def button(name, pos, size, text, op, sprite="ui_button", color="#ffffff", text_color="#22324d", extra=(),
           children=(), amin=(0.5, 0.5), target="Main Camera", component="Title", fsize=40, scale=None):
    return obj(name, rect(pos, size, amin), [{"type": "Image", "sprite": sprite, "color": color},
                                              {"type": "Button", "onClick": click(target, op, component)}, *extra],
               [obj("Label", full(), [label(text, fsize, text_color)]), *children], scale=scale)


def grow(wait=0.0):
    return {"type": "UI_Anim_ControllableGrow", "slideCurve": LINEAR, "finalScale": [1, 1, 1], "time": 0.3, "waittime": wait}


def double_grow(wait=0.0):
    return {"type": "UI_Anim_ControllableDoubleGrow", "slideCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
            "IntermediateScale": [1.2, 1.2, 1], "FinalScale": [1, 1, 1], "time": 0.15, "waittime": wait}


def press(b, path, component):
    """Binds the zoom on the button itself to its press and release."""
    b["components"][1]["onPress"] = click(path, "ZoomON", component)
    b["components"][1]["onRelease"] = click(path, "ZoomOFF", component)
    return b


def pulse(o, kind, small, large, duration=0.6, enabled=True):
    """Adds a font-size swell to the label object `o`."""
    p = {"type": kind, "duration": duration, "initialFontSize": small, "finalFontSize": large}
    if not enabled:
        p["enabled"] = False
    o["components"].append(p)
    return o


def dimmer(name="black"):
    return obj(name, full(), [{"type": "Image", "color": "#000000a0"}], active=False)


def part(o, double=False, wait=0.0):
    o.setdefault("transform", {})["scale"] = [0, 0, 0]
    o.setdefault("components", []).append(double_grow(wait) if double else grow(wait))
    return o


def frame(name, size, title):
    return obj(name, rect((0, 0), size), [{"type": "Image", "sprite": "ui_panel"}],
               [obj("Heading", rect((0, -60), (size[0] - 80, 90), (0.5, 1)), [label(title, 56)])])


def slide_button(name, pos, text, op, cross, offset):
    cross_child = [obj(cross, rect((0, 0), (110, 110)), [{"type": "Image", "sprite": "lvl_cross"}])] if cross else []
    return button(name, pos, (150, 150), text, op, sprite="ui_disc", color="#ffd23f", fsize=28,
                  extra=[{"type": "UI_Anim_Controllable", "slideCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
                          "finalPosition": [pos[0] + offset[0], pos[1] + offset[1]], "time": 0.3, "waittime": 0.0,
                          "returntime": 0.25}], children=cross_child, amin=(1, 0))


def hints_window(W):
    """The title's hints browser: the eleven pages and the arrows that turn them."""
    import hint_content as hc
    path = W + "HintsWindow"
    arrows = [button(name, (x, 0), (110, 110), text, op, sprite="ui_disc", color="#ffd23f", fsize=56,
                     target=path, component="HintTutorial")
              for name, x, text, op in [("Previous", -540, "◀", "PreviousHint"), ("Next", 540, "▶", "NextHint")]]
    browser = {"type": "HintTutorial", **hc.page_fields(path, hc.TITLE_PAGES)}
    return obj("HintsWindow", full(), [browser], [
        dimmer(),
        part(obj("MenuWindow", rect((0, -20), (1200, 760)), [{"type": "Image", "sprite": "ui_panel"}], arrows)),
        *[hc.hint_page(page, (0, -50), (980, 560)) for page in hc.TITLE_PAGES],
        part(button("Exit", (580, 340), (90, 90), "X", "destroyHintsWindow", sprite="ui_disc", color="#e0312a", text_color="#ffffff")),
        obj("HintWindowTitleHolder", rect((0, 300), (800, 100)), children=[
            part(obj("HintWindowTitle", full(), [label("<b>%s</b>" % hc.english("hint.heading"), 60)]))]),
    ])


def credits_window(W):
    """The credits, rolling through their viewport; the title's credits have no music."""
    import hint_content as hc
    scroller, viewport = hc.credits_roll(W + "CreditsWindow", (1300, 720), [{"type": "Image", "color": "#101826f0"}])
    return obj("CreditsWindow", full(), scroller, [
        obj("Heading", rect((0, -70), (1000, 100), (0.5, 1)), [label("<b>%s</b>" % hc.english("credits.title"), 64, "#ffd84a")]),
        viewport,
        button("Close", (-90, -90), (110, 110), "X", "HideCreditsWindow", sprite="ui_disc", color="#e0312a",
               text_color="#ffffff", amin=(1, 1)),
    ], active=False)


def privacy_window(W):
    """The privacy policy in a scroll view; its link opens the store page."""
    import hint_content as hc
    return obj("PrivacyPolicyWindow", full(), [{"type": "Image", "color": "#101826f0"}], [
        obj("Heading", rect((0, -70), (1000, 100), (0.5, 1)), [label("<b>%s</b>" % hc.english("privacy.title"), 60)]),
        obj("PrivacyViewport", rect((0, -40), (1300, 720)),
            [{"type": "Image", "color": "#ffffff10"}, {"type": "RectMask"},
             {"type": "ScrollView", "content": W + "PrivacyPolicyWindow/PrivacyViewport/Content"}],
            [obj("Content", rect((0, 0), (1240, 1000), (0.5, 1), (0.5, 1), (0.5, 1)), hc.privacy_label())]),
        button("Close", (-90, -90), (110, 110), "X", "HidePrivacyWindow", sprite="ui_disc", color="#e0312a",
               text_color="#ffffff", amin=(1, 1)),
    ], active=False)


def title_scene():
    W = "Canvas/"
    rating = obj("RateUsWindow", full(), children=[
        dimmer("black 1"),
        part(frame("Frame", (1000, 640), "Enjoying Digger Works?")),
        part(obj("MainText", rect((0, 90), (860, 80)), [label("Rate us on the store", 46)])),
        part(obj("SubText", rect((0, 10), (860, 70)), [label("It helps us build more levels!", 34, "#dfe7f2")])),
        part(obj("Star", rect((0, -90), (360, 110)), [label("<color=#ffd23f>★★★★★</color>", 90)]), True, 0.2),
        part(button("RateUs", (-200, -230), (320, 100), "Rate us", "RateUs")),
        part(button("DontShow", (200, -230), (320, 100), "Don't ask", "DontShowRate", color="#c9d3e0")),
        part(button("Close", (460, 280), (90, 90), "X", "HideRateUsWindow", sprite="ui_disc", color="#e0312a", text_color="#ffffff")),
    ])
    languages = ["English (UK)", "हिन्दी", "Português", "Español", "Deutsch", "Indonesia", "English (US)", "Русский",
                 "한국어", "日本語", "العربية", "Français", "Italiano", "中文", "Dansk"]
    fonts = ["standard", "hindi", "other", "other", "other", "other", "standard", "other", "korean", "japanese",
             "arabic", "other", "other", "chinese", "other"]
    lang_buttons = []
    for i, (name, font) in enumerate(zip(languages, fonts)):
        x, y = -330 + (i % 3) * 330, 170 - (i // 3) * 90
        b = button("Lang%02d" % i, (x, y), (300, 76), name, "HideLanguageWindow", fsize=32, extra=[{"type": "language_zoom"}])
        b["children"][0]["components"][0]["font"] = font
        press(b, W + "LanguageWindow/Frame/" + b["name"], "language_zoom")
        lang_buttons.append(b)
    lang_frame = frame("Frame", (1100, 720), "Language")
    lang_frame["children"] += lang_buttons
    language = obj("LanguageWindow", full(), children=[
        dimmer(), part(lang_frame),
        part(button("Close", (520, 320), (90, 90), "X", "HideLanguageWindow", sprite="ui_disc", color="#e0312a", text_color="#ffffff")),
    ])
    info = obj("InfoWindow", full(), children=[
        dimmer(),
        part(obj("MenuWindow", rect((0, -20), (900, 700)), [{"type": "Image", "sprite": "ui_panel"}])),
        part(obj("Title", rect((0, 260), (800, 90)), [label("<b>Digger Works</b>", 60)],
                 [obj("ver", rect((0, -70), (600, 50)), [label("Ver: ", 32, "#dfe7f2")])])),
        part(button("Exit", (430, 310), (90, 90), "X", "HideInfoWindow", sprite="ui_disc", color="#e0312a", text_color="#ffffff")),
        part(button("Credits", (0, 60), (420, 100), "Credits", "ShowCreditsWindow"), True, 0.1),
        part(button("Privacy", (0, -70), (420, 100), "Privacy policy", "ShowPrivacyWindow"), True, 0.2),
        part(button("Rate Us", (0, -200), (420, 100), "Rate us", "ShowRateusWindow"), True, 0.3),
    ])
    hints, credits, privacy = hints_window(W), credits_window(W), privacy_window(W)

    # The play label swells endlessly; holding the button swells the button and freezes the label.
    play = press(button("Play", (0, -40), (460, 170), "PLAY", "LoadMap", color="#7ed957", fsize=80,
                        extra=[{"type": "Play_Zoom", "playText": W + "Play/Label"}]), W + "Play", "Play_Zoom")
    pulse(play["children"][0], "text_grow_Title", 80, 92)
    canvas = obj("Canvas", None, [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}], [
        obj("Background", full(), [{"type": "Image", "sprite": "title_background"}]),
        obj("Logo", rect((0, -230), (1400, 200), (0.5, 1)), [label("<b>DIGGER WORKS</b>", 150, "#ffd23f")]),
        # Now and then a glint runs over the logo.
        obj("Glint", rect((560, -170), (120, 120), (0.5, 1)),
            [{"type": "Image", "sprite": "glint_0", "preserveAspect": True},
             {"type": "UI_Animate_random", "m_Image": W + "Glint",
              "m_SpriteArray": ["glint_0", "glint_1", "glint_2", "glint_3"], "m_Speed": 0.08}]),
        obj("Tagline", rect((0, -360), (1400, 70), (0.5, 1)), [label("Dig, lift and build through 105 levels", 44, "#ffffff")]),
        play,
        slide_button("Music", (-110, 110), "Music", "ToggleMusic", "MusicCross", (0, 180)),
        slide_button("Sound", (-110, 110), "Sound", "ToggleSound", "SoundCross", (0, 360)),
        slide_button("Vibration", (-110, 110), "Vibrate", "ToggleVibration", "VibrationCross", (0, 540)),
        slide_button("Leaderboard", (-290, 110), "Scores", "ShowLeaderBoard", None, (0, 180)),
        slide_button("Achievements", (-290, 110), "Awards", "ShowAchievements", None, (0, 360)),
        # The group buttons sit over their hidden groups.
        button("Settings", (-110, 110), (150, 150), "Settings", "SettingsAction", sprite="ui_disc", color="#ffffff", fsize=26, amin=(1, 0)),
        button("Trophy", (-290, 110), (150, 150), "Trophy", "ThrophyAction", sprite="ui_disc", color="#ffffff", fsize=26, amin=(1, 0)),
        button("Info", (110, 110), (150, 150), "Info", "ShowInfoWindow", sprite="ui_disc", fsize=30, amin=(0, 0)),
        button("Language", (290, 110), (150, 150), "Lang", "ShowLanguageWindow", sprite="ui_disc", fsize=30, amin=(0, 0)),
        button("Hints", (470, 110), (150, 150), "Hints", "createHintsWindow", sprite="ui_disc", fsize=30, amin=(0, 0)),
        button("Rate", (650, 110), (150, 150), "Rate", "ShowRateusWindow", sprite="ui_disc", fsize=30, amin=(0, 0)),
        button("Facebook", (830, 110), (150, 150), "Like", "Facebooklink", sprite="ui_disc", color="#4c6ef5", text_color="#ffffff", fsize=30, amin=(0, 0)),
        rating, language, info, hints, credits, privacy,
        obj("Black", full(), [{"type": "Image", "color": "#000000", "raycastTarget": False}, {"type": "Animator", "controller": "Fade"}], active=False),
    ])
    # The trophy buttons are the games service's: the leaderboard one only while signed in.
    for c in canvas["children"]:
        if c["name"] == "Leaderboard":
            c["components"].append({"type": "LeaderboardButtonGuard"})
        if c["name"] in ("Music", "Sound", "Vibration", "Leaderboard", "Achievements"):
            c["components"][1]["interactable"] = False
    camera = obj("Main Camera", None, [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#24344d"},
        {"type": "Title",
         "musicButton": W + "Music", "soundButton": W + "Sound", "vibrationButton": W + "Vibration",
         "leaderboardButton": W + "Leaderboard", "achievementsButton": W + "Achievements",
         "soundCross": W + "Sound/SoundCross", "musicCross": W + "Music/MusicCross",
         "vibrationCross": W + "Vibration/VibrationCross",
         "RateUsWindow": W + "RateUsWindow", "LanguageWindow": W + "LanguageWindow", "InfoWindow": W + "InfoWindow",
         "CreditsWindow": W + "CreditsWindow", "PrivacyPolicyWindow": W + "PrivacyPolicyWindow",
         "HintsWindow": W + "HintsWindow"}])
    camera["tag"] = "MainCamera"
    camera["transform"] = {"position": [0, 0, -10]}
    return {"objects": [
        camera,
        obj("gameMusic", None, [{"type": "AudioSource", "clip": "menu_music", "loop": True}, {"type": "background_music"}]),
        obj("GameServices", None, [{"type": "GameplayTimeTotalr"}, {"type": "PlayGamesManager"}]),
        canvas,
    ]}


# ---- the world map ----

WORLDS = [  # name, shown name, centre, region size, colour, zoom size
    ("countryside", "Countryside", (-18, 6.75), (12, 13.5), "#7ed957", 5.0),
    ("outback", "Outback", (-6, 6.75), (12, 13.5), "#e89a4f", 5.0),
    ("jungle", "Jungle", (6, 6.75), (12, 13.5), "#2f9e44", 5.0),
    ("mines", "Mines", (18, 6.75), (12, 13.5), "#8d7b68", 5.0),
    ("volcano", "Volcano", (-16, -6.75), (16, 13.5), "#c92a2a", 5.0),
    ("desert", "Desert", (0, -6.75), (16, 13.5), "#f2d479", 5.0),
    ("snow", "Snow", (16, -6.75), (16, 13.5), "#e7f5ff", 5.0),
]
MAP_W, MAP_H, PPU = 48, 27, 10


def map_sprite():
    shapes = [{"type": "rect", "color": "#3b6ea5"}]
    for _, _, (cx, cy), (w, h), colour, _ in WORLDS:
        x = (cx - w / 2 + MAP_W / 2) * PPU + 4
        y = (cy - h / 2 + MAP_H / 2) * PPU + 4
        shapes.append({"type": "roundedRect", "rect": [x, y, w * PPU - 8, h * PPU - 8], "radius": 18, "color": colour})
        shapes.append({"type": "roundedRect", "rect": [x, y, w * PPU - 8, h * PPU - 8], "radius": 18, "outline": 3,
                       "color": "#00000055"})
    return {"size": [MAP_W * PPU, MAP_H * PPU], "pixelsPerUnit": PPU, "shapes": shapes}


def node_positions(centre):
    cx, cy = centre
    out = []
    for i in range(15):
        row, col = divmod(i, 5)
        if row % 2:
            col = 4 - col  # the path winds back on every other row
        out.append((round(cx - 4.0 + col * 2.0, 3), round(cy + 2.2 - row * 2.2, 3)))
    return out


def map_scene():
    objects = []
    W = "Canvas/"
    objects.append({"name": "MapPicture", "transform": {"position": [0, 0, 1]},
                    "components": [{"type": "SpriteRenderer", "sprite": "map_world", "sortingOrder": 0}]})
    map_fields = {"type": "Map", "cam": "Main Camera", "zoomStep": 6, "mapRenderer": "MapPicture", "black": W + "Black"}
    click_fields = {"type": "ClickMapLabel", "clickThreshold": 15, "LoadingBarObj": W + "LoadingBar",
                    "LoadingBarImg": W + "LoadingBar/Bar/Fill", "loadingtime": 2}
    for key, shown, centre, size, colour, zoom in WORLDS:
        label_obj = {"name": key + "Label", "transform": {"position": [centre[0], centre[1], -1]},
                     "components": [{"type": "WorldLabel", "text": "<b>" + shown + "</b>", "fontSize": 1.8,
                                     "color": "#22324d" if key in ("desert", "snow") else "#ffffff", "sortingOrder": 5},
                                    {"type": "BoxCollider2D", "size": [9, 2.6]}],
                     "children": [{"name": "World_Lock", "transform": {"position": [0, -2.4, 0]},
                                   "components": [{"type": "SpriteRenderer", "sprite": "map_lock", "sortingOrder": 6}]}]}
        # Switched on by the map on the world that holds the highest open level.
        objects.append(pulse(label_obj, "text_grow_World", 1.8, 2.2, enabled=False))
        objects.append({"name": key + "ZoomMarker", "transform": {"position": [centre[0], centre[1], 0]}})
        nodes = []
        for n, (x, y) in enumerate(node_positions(centre)):
            level = WORLDS.index((key, shown, centre, size, colour, zoom)) * 15 + n + 1
            nodes.append({"name": str(level), "transform": {"position": [x, y, -0.5], "scale": [0.01, 0.01, 1]},
                          "components": [{"type": "SpriteRenderer", "sprite": "map_node", "sortingOrder": 3},
                                         {"type": "Load_Level_Maps"},
                                         {"type": "LevelButtonGrow", "slideCurve": LINEAR, "finalScale": [0.8, 0.8, 1],
                                          "time": 0.3, "waittime": 0.02 * n}],
                          "children": [
                              # Swells only on the highest open level.
                              pulse({"name": "LevelNumber", "transform": {"position": [0, 0, -0.1]},
                                     "components": [{"type": "WorldLabel", "text": str(level), "fontSize": 0.9,
                                                     "color": "#22324d", "sortingOrder": 4},
                                                    {"type": "BoxCollider2D", "size": [1.6, 1.6]}]},
                                    "text_grow", 0.9, 1.1),
                              {"name": "Lock", "transform": {"position": [0.55, -0.55, -0.2], "scale": [0.6, 0.6, 1]},
                               "components": [{"type": "SpriteRenderer", "sprite": "map_lock", "sortingOrder": 5}]}]})
        objects.append({"name": key + "Levels", "children": nodes})
        map_fields[key] = key + "Label"
        map_fields[key + "Levels"] = key + "Levels"
        map_fields[key + "Zoom"] = zoom
        map_fields[key + "ZoomMarker"] = key + "ZoomMarker"
        click_fields[key] = key + "Label"
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographicSize": 11.5, "backgroundColor": "#1d3d5c"},
                             map_fields, click_fields]}
    loading = obj("LoadingBar", full(), [{"type": "Image", "color": "#24344d"}], [
        obj("Title Text", rect((0, 200), (1400, 140)), [label("Countryside", 96, "#ffd23f")]),
        obj("LevelCaption", rect((-60, 70), (300, 90)), [label("Level", 60, align="middleRight")]),
        obj("SubText", rect((200, 70), (200, 90)), [label("1", 60, align="middleLeft")]),
        obj("Bar", rect((0, -120), (1000, 60)), [{"type": "Image", "sprite": "ui_panel", "color": "#101826"}], [
            obj("Fill", rect((0, 0), (-12, -12), (0, 0), (1, 1)),
                [{"type": "Image", "color": "#7ed957", "fillMethod": "horizontal", "fillOrigin": "left"}])]),
        obj("Bunny", rect((-500, -30), (120, 120)),
            [{"type": "Image", "sprite": "bunny_run_0", "preserveAspect": True},
             {"type": "UI_Animate", "m_Image": W + "LoadingBar/Bunny",
              "m_SpriteArray": ["bunny_run_0", "bunny_run_1", "bunny_run_2"], "m_Speed": 0.08}]),
        obj("Loading", rect((0, -240), (600, 80)), [label("Loading", 50, align="middleLeft"), {"type": "loadingTextFlash"}]),
        obj("BunnyRunner", None, [{"type": "moveLoadingBunny", "startPosX": -500, "endPosX": 500,
                                   "loadingbar": W + "LoadingBar/Bar/Fill", "bunny": W + "LoadingBar/Bunny",
                                   "idlebunny": "bunny_idle"}]),
    ], active=False)
    canvas = obj("Canvas", None, [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}], [
        button("Back", (100, -90), (140, 110), "Back", "ExitFunc", sprite="ui_button", amin=(0, 1), component="Map", fsize=34),
        loading,
        # The map opens by fading in from black at once.
        obj("Black", full(), [{"type": "Image", "color": "#000000", "raycastTarget": False}, {"type": "Animator", "controller": "FadeFromBlack"}]),
    ])
    return {"objects": [camera,
                        obj("gameMusic", None, [{"type": "AudioSource", "clip": "menu_music", "loop": True},
                                                {"type": "background_music"}])] + objects + [canvas]}


def sprites():
    lock = {"size": [100, 100], "pixelsPerUnit": 100, "shapes": [
        {"type": "roundedRect", "rect": [28, 45, 44, 45], "radius": 22, "outline": 10, "color": "#5c5f66"},
        {"type": "roundedRect", "rect": [15, 5, 70, 55], "radius": 10, "color": "#f0b429"},
        {"type": "circle", "center": [50, 33], "radius": 8, "color": "#5c5f66"}]}
    node = {"size": [160, 160], "pixelsPerUnit": 100, "shapes": [
        {"type": "circle", "center": [80, 80], "radius": 78, "color": "#22324d"},
        {"type": "circle", "center": [80, 80], "radius": 68, "gradient": {"from": [0, 150], "to": [0, 10], "colors": ["#ffffff", "#ffd23f"]}}]}
    background = {"size": [192, 108], "pixelsPerUnit": 100, "shapes": [
        {"type": "rect", "gradient": {"from": [0, 108], "to": [0, 0], "colors": ["#6ec6ff", "#d9f2ff"]}},
        {"type": "polygon", "points": [[0, 0], [0, 40], [50, 55], [110, 38], [192, 52], [192, 0]], "color": "#7ed957"},
        {"type": "polygon", "points": [[0, 0], [0, 22], [70, 30], [140, 20], [192, 28], [192, 0]], "color": "#5cb83f"},
        {"type": "rect", "rect": [120, 24, 40, 14], "color": "#f0b429"},
        {"type": "polygon", "points": [[150, 38], [176, 62], [181, 58], [158, 34]], "color": "#f0b429"},
        {"type": "circle", "center": [126, 22], "radius": 5, "color": "#343a40"},
        {"type": "circle", "center": [154, 22], "radius": 5, "color": "#343a40"}]}

    def bunny(phase):
        legs = [[[30, 10], [40, 10], [45, 35], [35, 35]], [[60, 10], [70, 10], [65, 35], [55, 35]]]
        shift = [-8, 0, 8][phase] if phase >= 0 else 0
        shapes = [{"type": "circle", "center": [50, 48], "radius": 24, "color": "#f8f9fa"},
                  {"type": "circle", "center": [72, 66], "radius": 14, "color": "#f8f9fa"},
                  {"type": "roundedRect", "rect": [66, 76, 7, 24], "radius": 3, "color": "#f8f9fa"},
                  {"type": "roundedRect", "rect": [76, 74, 7, 24], "radius": 3, "color": "#f8f9fa"},
                  {"type": "circle", "center": [77, 68], "radius": 2.5, "color": "#22324d"}]
        for i, leg in enumerate(legs):
            d = shift if i == 0 else -shift
            shapes.append({"type": "polygon", "points": [[x + (d if y < 20 else 0), y] for x, y in leg], "color": "#dee2e6"})
        return {"size": [100, 100], "pixelsPerUnit": 100, "shapes": shapes}

    def glint(size):
        if size == 0:  # at rest: nothing shows
            return {"size": [100, 100], "pixelsPerUnit": 100, "shapes": [{"type": "circle", "center": [50, 50], "radius": 1, "color": "#ffffff00"}]}
        r = 12 * size
        return {"size": [100, 100], "pixelsPerUnit": 100, "shapes": [
            {"type": "polygon", "points": [[50, 50 + 4 * r], [50 + r, 50 + r], [50 + 4 * r, 50], [50 + r, 50 - r],
                                           [50, 50 - 4 * r], [50 - r, 50 - r], [50 - 4 * r, 50], [50 - r, 50 + r]],
             "color": "#fffbe6"}]}

    out = {"map_world": map_sprite(), "map_lock": lock, "map_node": node, "title_background": background,
           "bunny_idle": bunny(-1)}
    for i in range(3):
        out["bunny_run_%d" % i] = bunny(i)
    for i, size in enumerate([0, 0.6, 1, 0.5]):
        out["glint_%d" % i] = glint(size)
    return out


def write(path, doc):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("scenes/Title.json", title_scene())
    write("scenes/Map.json", map_scene())
    for name, doc in sprites().items():
        write("sprites/%s.json" % name, doc)
    import hint_content
    hint_content.write_pictures()
    hint_content.write_texts()
