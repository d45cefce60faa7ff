"""Pieces of the level scenes: placed objects, the ground and its sprite, the mission record.
Used by tools/make_levels.py and the per-world descriptions beside it."""

from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

LANGUAGES = ["BritishEnglish", "Hindi", "Portugese", "Spanish", "German", "Indonesian", "AmericanEnglish", "Russian",
             "Korean", "Japanese", "Arabic", "French", "Italian", "Chinese", "Danish"]

# Goal kinds: the record's list name, count field, object list field and completed-text field.
GOALS = {
    "arrange": ("arrangeLevelObjects", "ArrangeObjList", "arrangeObjCount", "arrangeObjCompletedText"),
    "move": ("moveLevelObjects", "MoveObjList", "moveObjCount", "moveObjCompletedText"),
    "fire": ("extinguishFire", "FireObjList", "fireObjCount", "fireObjCompletedText"),
    "destroy": ("destroyObjects", "DestroyObjList", "destroyObjCount", "destroyObjCompletedText"),
    "vehicle": ("moveVehicle", "VehicleMoveObjList", "VehiclemoveObjCount", "VehiclemoveObjCompletedText"),
    "concrete": ("fillConcrete", "ConcreteFillObj", None, "ConcreteFillObjCompletedText"),
    "asphalt": ("layAsphalt", "AsphaltLayObj", None, "AsphaltLayObjCompletedText"),
}

# The texts shown when a goal is met, one list of fifteen per goal kind, in the order of LANGUAGES.
DONE = {
    "arrange": ["In place! On to the next job.", "अपनी जगह पर! अब अगला काम।", "No lugar! Agora a próxima tarefa.",
                "¡En su sitio! Ahora, a por la siguiente tarea.", "Passt genau! Weiter zur nächsten Aufgabe.",
                "Sudah di tempatnya! Lanjut ke tugas berikutnya.", "Right in place! On to the next job.",
                "На месте! Теперь следующее задание.", "제자리에 놓였어요! 이제 다음 일이에요.", "ぴったり！次の仕事へ進もう。",
                "في مكانه! والآن إلى المهمة التالية.", "En place ! Passons à la suite.", "Al suo posto! Ora il prossimo lavoro.",
                "放好了！接着做下一件事。", "På plads! Videre til næste opgave."],
    "move": ["All in! On to the next job.", "सब अंदर! अब अगला काम।", "Tudo dentro! Agora a próxima tarefa.",
             "¡Todo dentro! Ahora, a por la siguiente tarea.", "Alles drin! Weiter zur nächsten Aufgabe.",
             "Semua sudah masuk! Lanjut ke tugas berikutnya.", "All in! On to the next job.",
             "Всё внутри! Теперь следующее задание.", "모두 들어갔어요! 이제 다음 일이에요.", "全部入った！次の仕事へ進もう。",
             "كلها في الداخل! والآن إلى المهمة التالية.", "Tout est dedans ! Passons à la suite.",
             "Tutto dentro! Ora il prossimo lavoro.", "全都进去了！接着做下一件事。", "Alt er nede! Videre til næste opgave."],
    "fire": ["The fires are out!", "आग बुझ गई!", "Os incêndios foram apagados!", "¡Los fuegos están apagados!",
             "Die Feuer sind gelöscht!", "Apinya sudah padam!", "The fires are out!", "Пожары потушены!", "불이 모두 꺼졌어요!",
             "火が消えた！", "انطفأت الحرائق!", "Les feux sont éteints !", "Gli incendi sono spenti!", "火都灭了！",
             "Brandene er slukket!"],
    "destroy": ["Smashed to pieces!", "चकनाचूर हो गया!", "Em pedaços!", "¡Hecho añicos!", "In tausend Stücke!",
                "Hancur berkeping-keping!", "Smashed to bits!", "Разбито вдребезги!", "산산조각 났어요!", "こなごなになった！",
                "تحطّم إلى قطع!", "En mille morceaux !", "Ridotto in mille pezzi!", "砸得粉碎！", "Smadret i stykker!"],
    "vehicle": ["Well done, you reached the flag!", "शाबाश, आप झंडे तक पहुँच गए!", "Muito bem, você chegou à bandeira!",
                "¡Bien hecho, has llegado a la bandera!", "Gut gemacht, du hast die Flagge erreicht!",
                "Bagus, kamu sudah sampai di bendera!", "Nice job, you made it to the flag!", "Отлично, ты доехал до флажка!",
                "잘했어요, 깃발에 도착했어요!", "よくできました！旗に着きました！", "أحسنت، لقد وصلت إلى العلم!",
                "Bravo, tu as atteint le drapeau !", "Ben fatto, hai raggiunto la bandiera!", "干得好，你已到达终点旗！",
                "Godt gået, du nåede flaget!"],
    "concrete": ["Well done, the mould is full!", "शाबाश, साँचा भर गया!", "Muito bem, a forma está cheia!",
                 "¡Bien hecho, el molde está lleno!", "Gut gemacht, die Schalung ist voll!", "Bagus, cetakannya sudah penuh!",
                 "Nice job, the form is full!", "Отлично, опалубка залита!", "잘했어요, 거푸집이 가득 찼어요!",
                 "よくできました！型枠がいっぱいです！", "أحسنت، امتلأ القالب!", "Bravo, le coffrage est plein !",
                 "Ben fatto, la cassaforma è piena!", "干得好，模具灌满了！", "Godt gået, formen er fuld!"],
    "asphalt": ["Well done, the road is paved!", "शाबाश, सड़क बन गई!", "Muito bem, a estrada está asfaltada!",
                "¡Bien hecho, la carretera está asfaltada!", "Gut gemacht, die Straße ist asphaltiert!",
                "Bagus, jalannya sudah diaspal!", "Nice job, the road is paved!", "Отлично, дорога заасфальтирована!",
                "잘했어요, 도로 포장이 끝났어요!", "よくできました！道が舗装されました！", "أحسنت، تم تعبيد الطريق!",
                "Bravo, la route est goudronnée !", "Ben fatto, la strada è asfaltata!", "干得好，路铺好了！",
                "Godt gået, vejen er asfalteret!"],
}

GROUND_Y = -2.0   # the flat surface most levels work on
DEPTH = -8.0      # how far down the ground reaches


# ---- placed objects -------------------------------------------------------------------------------

def at(x, y, rotation=None, scale=None):
    t = {"position": [x, y]}
    if rotation is not None:
        t["rotation"] = rotation
    if scale is not None:
        t["scale"] = scale
    return t


def instance(template, name, x, y, **extra):
    o = {"template": template, "name": name, "transform": at(x, y, scale=extra.pop("scale", None))}
    o.update(extra)
    return o


def sprite(name, sprite_name, x, y, order, scale=None, rotation=None):
    return {"name": name, "transform": at(x, y, rotation, scale),
            "components": [{"type": "SpriteRenderer", "sprite": sprite_name, "sortingOrder": order}]}


def tree(name, x, y=GROUND_Y, size=1.0):
    return sprite(name, "prop_tree", x, y, 2, scale=[size, size])


def rock(name, x, y=GROUND_Y + 0.4, size=1.0):
    return sprite(name, "sample_rock", x, y, 4, scale=[size, size])


def windmill(name, x, y=GROUND_Y, speed=30):
    return {"name": name, "transform": at(x, y),
            "components": [{"type": "SpriteRenderer", "sprite": "mach_windmill_tower", "sortingOrder": 1}],
            "children": [{"name": "Blades", "transform": at(0, 3),
                          "components": [{"type": "SpriteRenderer", "sprite": "mach_windmill_blades", "sortingOrder": 2},
                                         {"type": "windMill", "speed": speed, "direction": "Clockwise"}]}]}


def crate_stack(name, x, y=GROUND_Y):
    return {"name": name, "transform": at(x, y + 0.5),
            "children": [sprite("A", "sample_crate", -0.52, 0, 4), sprite("B", "sample_crate", 0.53, 0, 4),
                         sprite("C", "sample_crate", 0, 1, 4, rotation=6)]}


def crate(name, x, y=GROUND_Y):
    return instance("MissionCrate", name, x, y + 0.6)


def barrel(name, x, y=GROUND_Y):
    return instance("MissionBarrel", name, x, y + 0.55)


def crate_outline(name, x, y=GROUND_Y):
    return instance("MissionCrateOutline", name, x, y + 0.6)


def barrel_outline(name, x, y=GROUND_Y):
    return instance("MissionBarrelOutline", name, x, y + 0.55)


def flag(name, x, y=GROUND_Y):
    return instance("VehicleGoalZone", name, x, y + 1.3)


def pit_zone(name, x, floor):
    """The goal zone of a pit whose floor is at `floor`."""
    return instance("GoalZone", name, x, floor + 1.1)


def fire(name, x, y=GROUND_Y):
    return instance("Fire", name, x, y)


def burning_tree(name, x, y=GROUND_Y):
    return instance("BurningTree", name, x, y)


def stone(name, x, y=GROUND_Y):
    return instance("Stone", name, x, y + 0.7)


def concrete_form(name, x, y=GROUND_Y):
    return instance("ConcreteForm", name, x, y)


def cloud_sky(x, y, spawn_x, left_x):
    """A cloud that drifts left across the sky and comes round again."""
    return {"name": "Sky", "children": [
        {"name": "Cloud", "transform": at(x, y),
         "components": [{"type": "SpriteRenderer", "sprite": "mach_cloud", "sortingOrder": 1},
                        {"type": "RigidBody2D", "bodyType": "kinematic"},
                        {"type": "BoxCollider2D", "size": [2.4, 1], "isTrigger": True},
                        {"type": "cloud", "platform_type": "horizontal", "speed": "slow", "SpawnPoint": "Sky/CloudSpawn"}]},
        {"name": "CloudSpawn", "transform": at(spawn_x, y)},
        {"name": "left_detect", "transform": at(left_x, y),
         "components": [{"type": "RigidBody2D", "bodyType": "static"},
                        {"type": "BoxCollider2D", "size": [0.2, 2], "isTrigger": True}]}]}


VEHICLE_LIFT = {"WheeledExcavator": 1.0, "FireTruck": 1.1, "ConcretePourer": 1.1, "WreckingBall": 1.1, "Crane": 0.55,
                "ExcavatorSaw": 1.05, "MissileTruck": 1.05}
# The part of a vehicle that carries its goal detector, where it is not the Body.
DETECTOR_PART = {"Boat": "Hull"}


def vehicle(template, name, x, y=GROUND_Y, detector=False, zoom=None, scale=None):
    o = instance(template, name, x, y + VEHICLE_LIFT.get(template, 0), scale=scale)
    overrides = {}
    if zoom is not None:
        overrides["."] = {"components": {"VehicleParam": {"CameraZoomVehicle": zoom}}}
    if detector:
        overrides[DETECTOR_PART.get(template, "Body")] = {"children": [{"template": "VehicleDetector"}]}
    if overrides:
        o["overrides"] = overrides
    return o


# ---- the worlds ---------------------------------------------------------------------------------

# What a world changes of the level frame: the sprites of the background layers (the sky, the far
# layer, the near layer), the weather and ambience its levels have unless they say otherwise, and
# the colours of the generated ground (earth, the dark band, the strip on top). The countryside is
# the frame as it stands.
WORLDS = {
    "jungle": {"sky": "bg_jungle_sky", "far": "bg_jungle_canopy", "near": "bg_jungle_river",
               "weather": "Rain", "ambience": "jungle", "earth": ("#6b4f33", "#553d27", "#3f8f3a")},
}


def background_overrides(look):
    """The LevelBackground layers of the frame repainted with a world's sprites."""
    if "sky" not in look:
        return {}
    layers = {"LevelBackground/Farground/Sky": look["sky"]}
    for part in "ABCDE":
        layers[f"LevelBackground/Farground/Mountains {part}"] = look["far"]
        layers[f"LevelBackground/Foreground/Hills {part}"] = look["near"]
    return {path: {"components": {"SpriteRenderer": {"sprite": name}}} for path, name in layers.items()}


# ---- the level scene ----------------------------------------------------------------------------

def ground_object(surface, sprite_name):
    x0 = surface[0][0]
    path = [[round(x - x0, 3), round(y - GROUND_Y, 3)] for x, y in surface]
    path += [[path[-1][0], DEPTH - GROUND_Y], [0, DEPTH - GROUND_Y]]
    return {"name": "Ground", "layer": "Ground", "transform": at(x0, GROUND_Y),
            "components": [{"type": "SpriteRenderer", "sprite": sprite_name, "sortingOrder": 12},
                           {"type": "PolygonCollider2D", "friction": 0.9, "paths": [path]}]}


def pixels(units):
    """World units as sprite pixels, a whole number where it is one."""
    p = round(units * 100, 1)
    return int(p) if p == int(p) else p


def terrain_sprite(surface, world=None):
    """Earth below the surface with a dark band and a strip of grass on top, the pivot at the
    ground object's origin (the left end at the working level)."""
    x0 = surface[0][0]
    # The grass and the dark band are the surface line moved down, which only works for a line
    # that runs on to the right at every point.
    assert all(a[0] < b[0] for a, b in zip(surface, surface[1:])), f"the ground must run left to right: {surface}"
    top = max(y for _, y in surface)
    height = top - DEPTH
    px = [[pixels(x - x0), pixels(y - DEPTH)] for x, y in surface]
    width = px[-1][0]

    def band(depth):
        return px + [[x, y - depth] for x, y in reversed(px)]

    earth, band_colour, grass = WORLDS.get(world, {}).get("earth", ("#8d6e4a", "#7a5d3d", "#6ab04c"))
    return {"size": [width, pixels(height)], "pixelsPerUnit": 100,
            "pivot": [0, round((GROUND_Y - DEPTH) / height, 6)],
            "shapes": [{"type": "polygon", "points": px + [[width, 0], [0, 0]], "color": earth},
                       {"type": "polygon", "points": band(60), "color": band_colour},
                       {"type": "polygon", "points": band(18), "color": grass}]}


def texts(field, values):
    assert len(values) == len(LANGUAGES), field
    return {f"{field}_{lang}": text for lang, text in zip(LANGUAGES, values)}


def mission_record(level):
    record = {"type": "Mission_Control"}
    record.update(texts("MissionIntroText", level["intro"]))
    goals = level["goals"]
    record["miniMisionCount"] = len(goals)
    record["MiniMissionTypesList"] = [GOALS[g[0]][0] for g in goals]
    for kind, *objects in goals:
        _, list_field, count_field, _ = GOALS[kind]
        if count_field:
            record[list_field] = objects
            record[count_field] = len(objects)
        else:
            record[list_field] = objects[0]
    if "time" in level:
        record["hastime"] = True
        record["MissionTime"] = level["time"]
    arrow = level.get("arrow")
    if arrow:
        record.update({"hasArrow": True, "arrowtype": arrow, "arrowtime": 5})
    for kind, *_ in goals:
        record.update(texts(GOALS[kind][3], level.get("texts", {}).get(kind, DONE[kind])))
    return record


def scene(number, level):
    camera = dict(zip(("minWidth", "maxWidth", "minHeight", "maxHeight"), level["camera"]))
    look = WORLDS.get(level.get("world"), {})
    frame_overrides = {
        "GameController": {"components": {
            "VehicleControl": {"GameVehicles": [v["name"] for v in level["vehicles"]]},
            "CameraAction": camera}},
        "Main Camera/Game_Weather": {"components": {"game_Ambience": {
            "weatherType": level.get("weather", look.get("weather", "Sun")),
            "ambienceType": level.get("ambience", look.get("ambience", "countryside"))}}},
        **background_overrides(look),
    }
    sprite_name = level.get("terrain", f"terrain_lv{number}")
    return {"objects": [
        {"name": "MissionController", "components": [mission_record(level), {"type": "MissionTracker"}]},
        {"template": "LevelFrame", "overrides": frame_overrides},
        ground_object(level["ground"], sprite_name),
        *level["vehicles"],
        *level.get("objects", []),
    ]}


# ---- the levels ---------------------------------------------------------------------------------

def walls(surface, left=4, right=4, reach=25):
    """Raises a bank at each end so nothing rolls out of the level, and carries the ground on far
    enough beyond them that the camera never sees its end."""
    (xa, ya), (xb, yb) = surface[0], surface[-1]
    return ([(xa - 0.5 - reach, GROUND_Y + left), (xa - 0.5, GROUND_Y + left), (xa, ya)] + surface[1:-1] +
            [(xb, yb), (xb + 0.5, GROUND_Y + right), (xb + 0.5 + reach, GROUND_Y + right)])


def pit(x, width, depth):
    """The surface points of a pit with sloped sides whose left rim is at x."""
    return [(x, GROUND_Y), (x + 0.3, GROUND_Y - depth), (x + width - 0.3, GROUND_Y - depth), (x + width, GROUND_Y)]


