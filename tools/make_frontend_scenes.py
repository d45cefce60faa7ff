#!/usr/bin/env python3
"""Writes the title and world-map scenes (assets/scenes/Title.json, Map.json) and their sprites.

The two scenes repeat one pattern many times (window parts, 105 level nodes), so they are made
here rather than by hand; run it again after changing the layout."""
import json
import math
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


def press(b, path, component, down="ZoomON", up="ZoomOFF"):
    """Binds the zoom on the button itself to its press and release."""
    b["components"][1]["onPress"] = click(path, down, component)
    b["components"][1]["onRelease"] = click(path, up, component)
    return b


def bump(b, path):
    """A small swell on press for the corner buttons, relative to their own size."""
    b["components"].append({"type": "button_zoom"})
    return press(b, path, "button_zoom", "MouseDown", "MouseUp")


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


# ---- languages: texts, fonts, flags, the language window ----

TEXTS_DIR = os.path.join(ROOT, "texts")
# The text fields of LanguageTransformer in language-code order; assets/texts/<field>.json holds
# that language's texts by key.
LANGUAGE_FIELDS = ["British_English", "Hindi", "Portugese", "Spanish", "German", "Indonesian", "American_English",
                   "Russian", "Korean", "Japanese", "Arabic", "French", "Italian", "Chinese", "Danish"]
# The fonts both switchers carry: names from assets/settings/fonts.json that hold the glyphs.
LANGUAGE_FONTS = {"koreanFont": "korean", "japaneseFont": "japanese", "hindiFont": "hindi", "chineseFont": "chinese",
                  "arabicFont": "arabic", "standardFont": "standard", "otherFont": "other"}
# By code: the language's own name, the font it is written in, the flag sprite, LanguageChild's
# button value (the two Englishes swapped) and LanguageMain's flag field.
LANGUAGES = [
    ("English (UK)", "standard", "flag_gb", "British_English", "Britian"),
    ("हिन्दी", "hindi", "flag_in", "Hindi", "Indian"),
    ("Português", "other", "flag_pt", "Portugese", "Portugal"),
    ("Español", "other", "flag_es", "Spanish", "Spain"),
    ("Deutsch", "other", "flag_de", "German", "Germany"),
    ("Indonesia", "standard", "flag_id", "Indonesian", "Indonesia"),
    ("English (US)", "standard", "flag_us", "American_English", "America"),
    ("Русский", "other", "flag_ru", "Russian", "Russia"),
    ("한국어", "korean", "flag_kr", "Korean", "Korea"),
    ("日本語", "chinese", "flag_jp", "Japanese", "Japan"),
    ("العربية", "arabic", "flag_sa", "Arabic", "SaudiArabia"),
    ("Français", "other", "flag_fr", "French", "France"),
    ("Italiano", "other", "flag_it", "Italian", "Italy"),
    ("中文", "chinese", "flag_cn", "Chinese", "China"),
    ("Dansk", "other", "flag_dk", "Danish", "Denmark"),
]


def load_texts():
    """{field: {key: text}} from assets/texts."""
    out = {}
    for field in LANGUAGE_FIELDS:
        with open(os.path.join(TEXTS_DIR, field + ".json")) as f:
            out[field] = json.load(f)
    return out


def transformer(texts, key, fmt="{}"):
    """A LanguageTransformer with the fifteen texts of `key`, each put in `fmt`."""
    t = {"type": "LanguageTransformer"}
    for field in LANGUAGE_FIELDS:
        if key not in texts[field]:
            raise SystemExit("assets/texts/%s.json: no text \"%s\"" % (field, key))
        t[field] = fmt.format(texts[field][key])
    t.update(LANGUAGE_FONTS)
    return t


def find_path(objects, path):
    names = path.split("/")
    level = objects
    for n in names:
        found = [o for o in level if o.get("name") == n]
        if len(found) != 1:
            raise SystemExit("no single object \"%s\" on the way to %s" % (n, path))
        o = found[0]
        level = o.get("children", [])
    return o


def add_texts(scene, table, texts):
    """Gives each object of `table` (path: key or (key, format)) a LanguageTransformer."""
    for path, entry in table.items():
        key, fmt = entry if isinstance(entry, tuple) else (entry, "{}")
        find_path(scene["objects"], path).setdefault("components", []).append(transformer(texts, key, fmt))
    return scene


def add_font_switch(scene, paths):
    """The labels at `paths` keep their text and follow the language's font."""
    for path in paths:
        find_path(scene["objects"], path)["components"].append(dict({"type": "LanguageTransformerStandalone"}, **LANGUAGE_FONTS))
    return scene


BOLD = "<b>{}</b>"
TITLE_TEXTS = {
    "Canvas/Tagline": "title.tagline",
    "Canvas/Play/Label": "title.play",
    "Canvas/Music/Label": "title.music",
    "Canvas/Sound/Label": "title.sound",
    "Canvas/Vibration/Label": "title.vibrate",
    "Canvas/Leaderboard/Label": "title.scores",
    "Canvas/Achievements/Label": "title.awards",
    "Canvas/Settings/Label": "title.settings",
    "Canvas/Trophy/Label": "title.trophy",
    "Canvas/Info/Label": "title.info",
    "Canvas/Hints/Label": "title.hints",
    "Canvas/Rate/Label": "title.rate",
    "Canvas/Facebook/Label": "title.like",
    "Canvas/RateUsWindow/Frame/Heading": "title.rate_heading",
    "Canvas/RateUsWindow/MainText": "title.rate_main",
    "Canvas/RateUsWindow/SubText": "title.rate_sub",
    "Canvas/RateUsWindow/RateUs/Label": "title.rate_button",
    "Canvas/RateUsWindow/DontShow/Label": "title.rate_dont",
    "Canvas/LanguageWindow/Frame/Heading": "title.language_heading",
    "Canvas/InfoWindow/Credits/Label": "title.info_credits",
    "Canvas/InfoWindow/Privacy/Label": "title.info_privacy",
    "Canvas/InfoWindow/Rate Us/Label": "title.rate_button",
}
MAP_TEXTS = {
    "countrysideLabel": ("world.countryside", BOLD), "outbackLabel": ("world.outback", BOLD),
    "jungleLabel": ("world.jungle", BOLD), "minesLabel": ("world.mines", BOLD),
    "volcanoLabel": ("world.volcano", BOLD), "desertLabel": ("world.desert", BOLD), "snowLabel": ("world.snow", BOLD),
    "Canvas/Back/Label": "map.back",
    "Canvas/LoadingBar/LevelCaption": "loading.level",
    "Canvas/LoadingBar/Loading": "loading.loading",
}
# Filled from the tapped world's label when a level launches.
MAP_FONT_ONLY = ["Canvas/LoadingBar/Title Text"]
# Labels whose text is too long for their button in some languages: the smaller sizes by field.
TITLE_FONT_SIZES = {
    "Canvas/RateUsWindow/DontShow/Label": {"French": 32},
    "Canvas/InfoWindow/Privacy/Label": {"Russian": 34},
}
SIZE_FIELDS = ["britishenglishFontSize", "hindiFontSize", "portugueseFontSize", "spanishFontSize", "germanFontSize",
               "indonesianFontSize", "americanEnglishFontSize", "russianFontSize", "koreanFontSize", "japaneseFontSize",
               "arabicFontSize", "frenchFontSize", "italianFontSize", "chineseFontSize", "danishFontSize"]


def font_sizes(o, path, smaller):
    """A LanguageFontSize for the label object `o` at `path`: its own size, except where `smaller` says."""
    size = next(c for c in o["components"] if c["type"] == "Label")["fontSize"]
    sizes = {"type": "LanguageFontSize", "langText": path}
    for field, name in zip(LANGUAGE_FIELDS, SIZE_FIELDS):
        sizes[name] = smaller.get(field, size)
    return sizes


def add_font_sizes(scene, table):
    for path, smaller in table.items():
        o = find_path(scene["objects"], path)
        o["components"].append(font_sizes(o, path, smaller))
    return scene


def language_buttons(W):
    """The language window's fifteen flag buttons, in code order; each stores its language."""
    out = []
    # A button's value names its language; LanguageChild turns it into the code.
    for code, (name, font, flag, value, _) in enumerate(LANGUAGES):
        x, y = -330 + (code % 3) * 330, 170 - (code // 3) * 90
        path = W + "LanguageWindow/Frame/Lang%02d" % code
        b = button("Lang%02d" % code, (x, y), (300, 76), name, "LanguageSelector", fsize=32, target=path,
                   component="LanguageChild", extra=[{"type": "LanguageChild", "language": value}, {"type": "language_zoom"}],
                   children=[obj("Flag", rect((-110, 0), (66, 44)), [{"type": "Image", "sprite": flag, "raycastTarget": False}])])
        lbl = b["children"][0]
        lbl["rect"] = rect((35, 0), (220, 76))
        lbl["components"][0]["font"] = font
        press(b, path, "language_zoom")
        out.append(b)
    return out


def language_flag_button(W):
    """The title's language button shows the chosen language's flag."""
    b = button("Language", (290, 110), (150, 150), "", "ShowLanguageWindow", sprite="ui_disc", fsize=30, amin=(0, 0))
    b["children"] = [obj("Flag", rect((0, 0), (96, 64)), [{"type": "Image", "sprite": "flag_gb", "raycastTarget": False}])]
    flags = {"type": "LanguageMain", "flagIcon": W + "Language/Flag"}
    for _, _, flag, _, field in LANGUAGES:
        flags[field] = flag
    b["components"].append(flags)
    return b


def flag_sprites():
    W_, H_ = 90, 60

    def flag(shapes):
        return {"size": [W_, H_], "pixelsPerUnit": 100,
                "shapes": shapes + [{"type": "rect", "outline": 2, "color": "#00000040"}]}

    def bands(colors, vertical=False):
        n = len(colors)
        if vertical:
            return [{"type": "rect", "rect": [W_ * i / n, 0, W_ / n, H_], "color": c} for i, c in enumerate(colors)]
        return [{"type": "rect", "rect": [0, H_ - H_ * (i + 1) / n, W_, H_ / n], "color": c} for i, c in enumerate(colors)]

    def star(cx, cy, r, color, turn=0.0):
        pts = []
        for k in range(10):
            a = math.pi / 2 + turn + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.4
            pts.append([round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)])
        return {"type": "polygon", "points": pts, "color": color}

    def bar(x0, y0, x1, y1, width, color):
        dx, dy = x1 - x0, y1 - y0
        l = math.hypot(dx, dy)
        nx, ny = -dy / l * width / 2, dx / l * width / 2
        return {"type": "polygon", "points": [[x0 + nx, y0 + ny], [x1 + nx, y1 + ny], [x1 - nx, y1 - ny], [x0 - nx, y0 - ny]],
                "color": color}

    cross = lambda cx, w, color: [{"type": "rect", "rect": [cx - w / 2, 0, w, H_], "color": color},
                                  {"type": "rect", "rect": [0, H_ / 2 - w / 2, W_, w], "color": color}]
    us = bands(["#b22234" if i % 2 == 0 else "#ffffff" for i in range(13)])
    us.append({"type": "rect", "rect": [0, H_ - H_ * 7 / 13, W_ * 0.4, H_ * 7 / 13], "color": "#3c3b6e"})
    for row in range(4):
        for col in range(5):
            us.append({"type": "circle", "center": [4 + col * 6.8, H_ - 4 - row * 7.3], "radius": 1.3, "color": "#ffffff"})
    korea = [{"type": "rect", "color": "#ffffff"},
             {"type": "circle", "center": [45, 30], "radius": 15, "color": "#cd2e3a"},
             # the blue lower half of the circle
             {"type": "polygon", "points": [[round(45 + 15 * math.cos(math.pi * k / 12), 2),
                                             round(30 - 15 * math.sin(math.pi * k / 12), 2)] for k in range(13)],
              "color": "#0047a0"}]
    for (x0, y0, x1, y1) in [(14, 46, 22, 54), (68, 54, 76, 46), (14, 14, 22, 6), (68, 6, 76, 14)]:
        for k in (-3, 0, 3):
            mx, my = (y1 - y0) / 8, -(x1 - x0) / 8
            korea.append(bar(x0 + mx * k / 3 * 2, y0 + my * k / 3 * 2, x1 + mx * k / 3 * 2, y1 + my * k / 3 * 2, 1.8, "#000000"))
    return {
        "flag_gb": flag([{"type": "rect", "color": "#012169"},
                         bar(0, 0, W_, H_, 12, "#ffffff"), bar(0, H_, W_, 0, 12, "#ffffff"),
                         bar(0, 0, W_, H_, 4, "#c8102e"), bar(0, H_, W_, 0, 4, "#c8102e"),
                         *cross(W_ / 2, 18, "#ffffff"), *cross(W_ / 2, 10, "#c8102e")]),
        "flag_in": flag(bands(["#ff9933", "#ffffff", "#138808"]) +
                        [{"type": "circle", "center": [45, 30], "radius": 8, "outline": 1.6, "color": "#000080"},
                         {"type": "circle", "center": [45, 30], "radius": 1.8, "color": "#000080"}]),
        "flag_pt": flag([{"type": "rect", "rect": [0, 0, 36, H_], "color": "#006600"},
                         {"type": "rect", "rect": [36, 0, 54, H_], "color": "#ff0000"},
                         {"type": "circle", "center": [36, 30], "radius": 11, "color": "#ffcc00"},
                         {"type": "roundedRect", "rect": [31, 22, 10, 14], "radius": 4, "color": "#ffffff"}]),
        "flag_es": flag([{"type": "rect", "color": "#aa151b"}, {"type": "rect", "rect": [0, 15, W_, 30], "color": "#f1bf00"}]),
        "flag_de": flag(bands(["#000000", "#dd0000", "#ffce00"])),
        "flag_id": flag(bands(["#ce1126", "#ffffff"])),
        "flag_us": flag(us),
        "flag_ru": flag(bands(["#ffffff", "#0039a6", "#d52b1e"])),
        "flag_kr": flag(korea),
        "flag_jp": flag([{"type": "rect", "color": "#ffffff"}, {"type": "circle", "center": [45, 30], "radius": 18, "color": "#bc002d"}]),
        "flag_sa": flag([{"type": "rect", "color": "#006c35"},
                         {"type": "roundedRect", "rect": [22, 34, 46, 8], "radius": 3, "color": "#ffffff"},
                         {"type": "rect", "rect": [24, 20, 42, 3], "color": "#ffffff"},
                         {"type": "rect", "rect": [62, 17, 3, 9], "color": "#ffffff"}]),
        "flag_fr": flag(bands(["#0055a4", "#ffffff", "#ef4135"], True)),
        "flag_it": flag(bands(["#009246", "#ffffff", "#ce2b37"], True)),
        "flag_cn": flag([{"type": "rect", "color": "#de2910"}, star(15, 45, 9, "#ffde00"),
                         star(30, 54, 3, "#ffde00", 0.5), star(36, 48, 3, "#ffde00", 0.2),
                         star(36, 39, 3, "#ffde00", -0.2), star(30, 33, 3, "#ffde00", -0.5)]),
        "flag_dk": flag([{"type": "rect", "color": "#c8102e"},
                         {"type": "rect", "rect": [28, 0, 9, H_], "color": "#ffffff"},
                         {"type": "rect", "rect": [0, 25.5, W_, 9], "color": "#ffffff"}]),
    }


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
            part(obj("HintWindowTitle", full(), hc.text_label("hint.heading", 60, fmt=BOLD)))]),
    ])


def credits_window(W):
    """The credits, rolling through their viewport; the title's credits have no music."""
    import hint_content as hc
    scroller, viewport = hc.credits_roll(W + "CreditsWindow", (1300, 720), [{"type": "Image", "color": "#101826f0"}])
    return obj("CreditsWindow", full(), scroller, [
        obj("Heading", rect((0, -70), (1000, 100), (0.5, 1)), hc.text_label("credits.title", 64, "#ffd84a", fmt=BOLD)),
        viewport,
        button("Close", (-90, -90), (110, 110), "X", "HideCreditsWindow", sprite="ui_disc", color="#e0312a",
               text_color="#ffffff", amin=(1, 1)),
    ], active=False)


def privacy_window(W):
    """The privacy policy in a scroll view; its link opens the store page."""
    import hint_content as hc
    return obj("PrivacyPolicyWindow", full(), [{"type": "Image", "color": "#101826f0"}], [
        obj("Heading", rect((0, -70), (1000, 100), (0.5, 1)), hc.text_label("privacy.title", 60, fmt=BOLD)),
        obj("PrivacyViewport", rect((0, -40), (1300, 720)),
            [{"type": "Image", "color": "#ffffff10"}, {"type": "RectMask"},
             {"type": "ScrollView", "content": W + "PrivacyPolicyWindow/PrivacyViewport/Content"}],
            [obj("Content", rect((0, 0), (1240, 1100), (0.5, 1), (0.5, 1), (0.5, 1)), hc.privacy_label())]),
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
    lang_buttons = language_buttons(W)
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
              "m_SpriteArray": ["glint_0", "glint_1", "glint_2", "glint_3"], "m_Speed": 0.08},
             {"type": "UI_ignore_click"}]),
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
        # The info button lights up under the pointer as well as under a finger.
        button("Info", (110, 110), (150, 150), "Info", "ShowInfoWindow", sprite="ui_disc", fsize=30, amin=(0, 0),
               extra=[{"type": "button_effect", "minscale": 1, "maxcale": 1.1}]),
        language_flag_button(W),
        # A ring that keeps filling round the hints button, to draw the eye to it.
        obj("HintsRing", rect((470, 110), (176, 176), (0, 0)),
            [{"type": "Image", "sprite": "ui_disc", "color": "#ffd23f", "fillMethod": "radial360", "fillOrigin": "top",
              "raycastTarget": False},
             {"type": "UIImageFillLoop", "fillImage": W + "HintsRing", "fillDuration": 1.5, "pauseDuration": 0.6}]),
        bump(button("Hints", (470, 110), (150, 150), "Hints", "createHintsWindow", sprite="ui_disc", fsize=30, amin=(0, 0)),
             W + "Hints"),
        bump(button("Rate", (650, 110), (150, 150), "Rate", "ShowRateusWindow", sprite="ui_disc", fsize=30, amin=(0, 0)),
             W + "Rate"),
        bump(button("Facebook", (830, 110), (150, 150), "Like", "Facebooklink", sprite="ui_disc", color="#4c6ef5",
                    text_color="#ffffff", fsize=30, amin=(0, 0)), W + "Facebook"),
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
    texts = load_texts()
    write("scenes/Title.json", add_font_sizes(add_texts(title_scene(), TITLE_TEXTS, texts), TITLE_FONT_SIZES))
    write("scenes/Map.json", add_font_switch(add_texts(map_scene(), MAP_TEXTS, texts), MAP_FONT_ONLY))
    for name, doc in {**sprites(), **flag_sprites()}.items():
        write("sprites/%s.json" % name, doc)
    import hint_content
    hint_content.write_pictures()
