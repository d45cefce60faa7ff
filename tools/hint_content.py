"""The hint pages and the credits and privacy windows, shared by the title (make_frontend_scenes.py)
and the level frame (make_level_frame_windows.py), and one picture per page (sprites/hint_<page>.json,
drawn in shapes). Their texts are the keys "hint.*", "credits.*" and "privacy.*" of assets/texts."""
import json
import os

from make_frontend_scenes import BOLD, ROOT, font_sizes, label, load_texts, obj, rect, transformer

TEXTS = load_texts()

# The page objects' field names, in HintTypes order; the title's browser has the first eleven.
PAGES = ["fire_truck", "fire_helicopter", "asphalt", "arrangeObject", "drillExcavator", "wrekkingBall", "jackHammer",
         "roadRoller", "battleTank", "cutTree", "tunnelBoring", "moveObject", "mineBuster"]
TITLE_PAGES = PAGES[:11]

# The level controller looks the tank page up by this name.
PAGE_NAMES = {"battleTank": "Battle Tank Hint"}

W, H = 640, 320  # picture size, pixels

SKY, GROUND, DIRT, TYRE, HUB = "#bfe3ff", "#6bbf59", "#8a6a4a", "#22262e", "#c9ced6"
YELLOW, ORANGE, RED, STEEL, WATER = "#ffc531", "#ff8a2a", "#e0312a", "#7b8794", "#4aa8ff"


# ---- shapes, in picture pixels with y up ----

def box(x, y, w, h, color, radius=0):
    s = {"type": "roundedRect" if radius else "rect", "rect": [x, y, w, h], "color": color}
    if radius:
        s["radius"] = radius
    return s


def disc(x, y, r, color):
    return {"type": "circle", "center": [x, y], "radius": r, "color": color}


def poly(points, color):
    return {"type": "polygon", "points": [list(p) for p in points], "color": color}


def beam(a, b, width, color):
    """A straight bar from a to b."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    n = (dx * dx + dy * dy) ** 0.5 or 1
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    return poly([(ax + ox, ay + oy), (ax - ox, ay - oy), (bx - ox, by - oy), (bx + ox, by + oy)], color)


def wheel(x, y, r):
    return [disc(x, y, r, TYRE), disc(x, y, r * 0.45, HUB)]


def scene(ground=GROUND):
    """Sky and ground inside the picture's rounded frame."""
    return [box(0, 0, W, H, SKY, 24), box(0, 0, W, 56, ground, 24), box(0, 28, W, 28, ground)]


def truck(x, color, length=230, cab=70):
    """A wheeled vehicle on the ground facing right: body, cab with window, two wheels."""
    return [box(x, 60, length - cab, 70, color, 10), box(x + length - cab, 60, cab, 100, color, 12),
            box(x + length - cab + 14, 110, cab - 28, 38, "#dff3ff", 6),
            *wheel(x + 45, 60, 28), *wheel(x + length - 40, 60, 28)]


def crawler(x, color, length=220):
    """A tracked vehicle: body, cab and a track."""
    return [box(x, 40, length, 42, TYRE, 21), *[disc(x + 22 + i * (length - 44) / 3, 61, 13, HUB) for i in range(4)],
            box(x + 10, 82, length - 20, 46, color, 10), box(x + length - 90, 128, 70, 62, color, 10),
            box(x + length - 78, 146, 46, 32, "#dff3ff", 6)]


def flame(x, y, size=1.0):
    s = size
    return [poly([(x - 40 * s, y), (x + 40 * s, y), (x + 28 * s, y + 60 * s), (x + 8 * s, y + 110 * s),
                  (x - 12 * s, y + 70 * s), (x - 30 * s, y + 90 * s)], ORANGE),
            poly([(x - 20 * s, y), (x + 22 * s, y), (x + 10 * s, y + 55 * s), (x - 4 * s, y + 35 * s)], YELLOW)]


def arrow(x, y, length, color="#ffffff"):
    """Pointing right: which way to drive."""
    return [box(x, y - 8, length - 24, 16, color), poly([(x + length - 26, y - 22), (x + length - 26, y + 22), (x + length, y)], color)]


def drops(points):
    return [disc(px, py, 8, WATER) for px, py in points]


def rock(x, y, w, h, color="#8d8275"):
    return poly([(x, y), (x + w, y), (x + w * 0.92, y + h * 0.7), (x + w * 0.6, y + h), (x + w * 0.2, y + h * 0.85)], color)


def arm(base, elbow, tip, color=YELLOW):
    return [beam(base, elbow, 22, color), beam(elbow, tip, 16, color), disc(*elbow, 13, color)]


def tree(x, trunk_h=110):
    return [box(x - 14, 56, 28, trunk_h, "#8a5a33"), disc(x, 56 + trunk_h + 30, 62, "#2f9e44"), disc(x - 40, 56 + trunk_h, 40, "#37b24d")]


PICTURES = {
    "fire_truck": scene() + truck(40, RED) + [beam((200, 150), (300, 190), 16, STEEL)]
    + drops([(330, 200), (370, 196), (410, 180), (450, 156), (478, 130)]) + flame(520, 56, 1.1),
    "fire_helicopter": scene() + [box(200, 190, 170, 70, RED, 30), box(120, 215, 110, 18, RED, 8), box(130, 268, 320, 8, TYRE, 4),
                                  box(280, 258, 10, 14, TYRE), box(330, 205, 34, 30, "#dff3ff", 8),
                                  beam((220, 180), (350, 180), 6, TYRE)]
    + drops([(285, 165), (275, 135), (295, 110), (280, 85)]) + flame(290, 56, 0.8),
    "asphalt": scene() + [box(0, 40, W, 16, "#4a4f57"), box(0, 56, 330, 14, "#2b2f36")] + truck(300, ORANGE, 250, 80)
    + [box(270, 56, 40, 40, "#3b3f46", 6)] + arrow(40, 200, 160, "#ffffff"),
    "arrangeObject": scene() + truck(20, YELLOW) + arm((170, 150), (300, 250), (420, 180))
    + [beam((420, 180), (420, 140), 5, TYRE), box(390, 100, 60, 40, "#c98b4a", 4),
       {"type": "rect", "rect": [380, 56, 80, 44], "outline": 5, "color": "#ffffff"},
       {"type": "rect", "rect": [490, 56, 80, 60], "outline": 5, "color": "#ffffff"}],
    "drillExcavator": scene(DIRT) + truck(30, YELLOW) + arm((180, 150), (310, 240), (400, 170))
    + [poly([(385, 175), (415, 175), (400, 110)], STEEL), rock(350, 56, 160, 60)]
    + [beam((370, 110), (350, 130), 5, "#ffffff"), beam((430, 110), (450, 130), 5, "#ffffff")],
    "wrekkingBall": scene() + crawler(30, ORANGE) + [beam((180, 160), (330, 290), 18, ORANGE), beam((330, 290), (420, 160), 4, TYRE),
                                                        disc(420, 140, 34, "#3d434d")]
    + [box(480, 56, 120, 36, "#c0584a", 3), box(480, 94, 120, 36, "#d06a5b", 3), box(480, 132, 120, 36, "#c0584a", 3)]
    + [beam((330, 120), (370, 150), 5, "#ffffff"), beam((320, 150), (360, 180), 5, "#ffffff")],
    "jackHammer": scene() + truck(30, YELLOW) + arm((180, 150), (300, 250), (400, 170))
    + [box(385, 120, 30, 56, STEEL, 6), box(395, 96, 10, 26, "#3d434d"), rock(330, 56, 150, 40)]
    + [beam((360, 110), (340, 125), 5, "#ffffff"), beam((440, 110), (460, 125), 5, "#ffffff")],
    "roadRoller": scene() + [box(120, 90, 170, 70, YELLOW, 12), box(170, 160, 80, 70, YELLOW, 10), box(182, 176, 56, 40, "#dff3ff", 6),
                             disc(330, 92, 48, STEEL), disc(330, 92, 20, HUB), *wheel(150, 70, 32)]
    + [rock(420, 56, 60, 40), rock(500, 56, 70, 46), box(20, 56, 90, 8, "#8d8275")] + arrow(400, 230, 160, "#ffffff"),
    "battleTank": scene() + crawler(40, "#5c7c3a", 240) + [box(110, 130, 130, 48, "#5c7c3a", 20), beam((230, 160), (380, 200), 16, "#4a6530")]
    + [disc(420, 212, 9, "#3d434d"), disc(450, 220, 6, "#3d434d"),
       {"type": "circle", "center": [540, 150], "radius": 46, "outline": 10, "color": RED},
       disc(540, 150, 16, RED), box(534, 56, 12, 48, "#8a5a33")],
    "cutTree": scene() + truck(20, YELLOW) + arm((170, 150), (290, 240), (380, 130))
    + [disc(392, 120, 34, STEEL), disc(392, 120, 10, "#3d434d")] + tree(450)
    + [beam((420, 150), (405, 175), 5, "#ffffff"), beam((425, 95), (410, 75), 5, "#ffffff")],
    "tunnelBoring": scene(DIRT) + [box(380, 56, 260, 230, "#8d8275"), box(380, 56, 90, 110, "#3b342c")] + crawler(120, YELLOW, 200)
    + [poly([(320, 80), (320, 150), (420, 115)], STEEL)] + arrow(60, 230, 180, "#ffffff"),
    "moveObject": scene() + truck(60, YELLOW) + [box(230, 60, 70, 58, "#c98b4a", 4)]
    + [box(520, 56, 10, 170, TYRE), poly([(530, 226), (600, 200), (530, 174)], RED)] + arrow(330, 200, 150, "#ffffff"),
    "mineBuster": [box(0, 0, W, H, "#bfe3ff", 24), box(0, 0, W, 270, "#1f6fb2", 24), box(0, 240, W, 30, "#1f6fb2")]
    + [box(40, 150, 200, 70, "#f2c230", 34), box(130, 216, 40, 34, "#f2c230", 8), box(236, 170, 30, 30, STEEL, 6),
       box(290, 178, 80, 14, "#dfe7f2", 7), beam((380, 185), (420, 185), 4, "#ffffff")]
    + [disc(520, 150, 42, "#3d434d")] + [beam((520, 150), (520 + dx, 150 + dy), 8, "#3d434d")
                                         for dx, dy in [(0, 60), (0, -60), (60, 0), (-60, 0), (42, 42), (-42, 42), (42, -42), (-42, -42)]]
    + [box(510, 0, 20, 108, "#2b2f36")],
}


def picture_sprite(page):
    return {"size": [W, H], "pixelsPerUnit": 100, "shapes": PICTURES[page]}


# ---- windows ----

def text_label(key, size, color="#ffffff", align="middleCenter", fmt="{}"):
    """A label's components: the British text until the language layer puts in the player's."""
    return [label(fmt.format(TEXTS["British_English"][key]), size, color, align), transformer(TEXTS, key, fmt)]


def hint_page(page, position, size=(1000, 520), text_size=38):
    """A hint page: its picture above its text, shown by the hint components."""
    w, h = size
    return obj(PAGE_NAMES.get(page, page), rect(position, size), children=[
        obj("Picture", rect((0, h / 2 - 170), (640, 320)), [{"type": "Image", "sprite": "hint_" + page, "preserveAspect": True}]),
        obj("Text", rect((0, -h / 2 + 80), (w, 150)), text_label("hint." + page, text_size)),
    ], active=False)


def page_fields(window_path, pages):
    return {p: window_path + "/" + PAGE_NAMES.get(p, p) for p in pages}


def credits_roll(window_path, viewport_size, extra_components=()):
    """The credits window's scroller and the viewport it rolls through: (component, viewport)."""
    vw, vh = viewport_size
    # Bottom on the viewport's bottom: from y -height (just below it) to y vh (just above); tall
    # enough for every language, Arabic's taller script in a smaller size.
    text = obj("CreditsText", rect((0, -1150), (vw, 1150), (0.5, 0), (0.5, 0), (0.5, 0)),
               text_label("credits.text", 46, align="upperCenter"))
    text["components"].append(font_sizes(text, window_path + "/CreditsViewport/CreditsText", {"Arabic": 32}))
    viewport = obj("CreditsViewport", rect((0, -20), viewport_size), [{"type": "RectMask"}], [text])
    scroller = {"type": "CreditsScroll", "creditsText": window_path + "/CreditsViewport/CreditsText",
                "viewport": window_path + "/CreditsViewport", "scrollSpeed": 60}
    return [*extra_components, scroller], viewport


def privacy_label():
    return text_label("privacy.text", 42, align="upperLeft") + [{"type": "TextLinkOpener"}]


# ---- files ----

def write_json(path, doc):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_pictures():
    for page in PAGES:
        write_json("sprites/hint_%s.json" % page, picture_sprite(page))
