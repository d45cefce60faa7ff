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
    return sprite(name, "sample_rock", x, y, 2, scale=[size, size])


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


VEHICLE_LIFT = {"WheeledExcavator": 1.0, "FireTruck": 1.1, "ConcretePourer": 1.1, "WreckingBall": 1.1, "Crane": 0.55}
VEHICLE_LIFT.update({"AsphaltLayer": 1.1, "RoadRoller": 1.05, "Locomotive": 1.1})
VEHICLE_LIFT.update({"ExcavatorSaw": 1.05, "MissileTruck": 1.05, "Boat": 0})
# The part of a vehicle that carries its goal detector, where it is not the Body.
DETECTOR_PART = {"Boat": "Hull"}


def vehicle(template, name, x, y=GROUND_Y, detector=False, zoom=None, scale=None):
    o = instance(template, name, x, y + VEHICLE_LIFT[template], scale=scale)
    overrides = {}
    if zoom is not None:
        overrides["."] = {"components": {"VehicleParam": {"CameraZoomVehicle": zoom}}}
    if detector:
        overrides[DETECTOR_PART.get(template, "Body")] = {"children": [{"template": "VehicleDetector"}]}
    if overrides:
        o["overrides"] = overrides
    return o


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


def terrain_sprite(surface, world="countryside"):
    """The world's earth below the surface with a dark band and a strip of its top soil (grass in
    the countryside), the pivot at the ground object's origin (the left end at the working level)."""
    earth, band_colour, top_colour = TERRAIN_COLOURS.get(world, TERRAIN_COLOURS["countryside"])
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

    return {"size": [width, pixels(height)], "pixelsPerUnit": 100,
            "pivot": [0, round((GROUND_Y - DEPTH) / height, 6)],
            "shapes": [{"type": "polygon", "points": px + [[width, 0], [0, 0]], "color": earth},
                       {"type": "polygon", "points": band(60), "color": band_colour},
                       {"type": "polygon", "points": band(18), "color": top_colour}]}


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
    frame_overrides = {
        "GameController": {"components": {
            "VehicleControl": {"GameVehicles": [v["name"] for v in level["vehicles"]]},
            "CameraAction": camera}},
        "Main Camera/Game_Weather": {"components": {"game_Ambience": {
            "weatherType": level.get("weather", "Sun"),
            "ambienceType": level.get("ambience", level.get("world", "countryside"))}}},
    }
    if "hint" in level:
        frame_overrides["Canvas/HintsWindow"] = {"components": {"HintWindow": {"hint": level["hint"]}}}
    frame_overrides.update(WORLD_LOOKS.get(level.get("world"), dict)())
    sprite_name = level.get("terrain", f"terrain_lv{number}")
    return {"objects": [
        {"name": "MissionController", "components": [mission_record(level), {"type": "MissionTracker"}]},
        {"template": "LevelFrame", "overrides": frame_overrides},
        ground_object(level["ground"], sprite_name),
        *level["vehicles"],
        *level.get("objects", []),
    ]}


# ---- the worlds' looks ---------------------------------------------------------------------------

# Per world: the earth, its dark band and the strip on top of the ground sprite.
TERRAIN_COLOURS = {
    "countryside": ("#8d6e4a", "#7a5d3d", "#6ab04c"),
    "outback": ("#b5532c", "#9a4424", "#d9a441"),
    "mines": ("#4a3b30", "#3a2e25", "#7a6a58"),
    "jungle": ("#6b4f33", "#553d27", "#3f8f3a"),
    "volcano": ("#3b2a26", "#2a1d1a", "#5a4038"),
    "desert": ("#d9a860", "#bf8a45", "#f0d296"),
    "snow": ("#6e6a68", "#c9d8e6", "#fbfdff"),
}


def background(sky, mountains, hills, colour):
    """The level frame's background layers with the world's own sprites and camera colour (none keeps
    the frame's)."""
    look = {"Main Camera": {"components": {"Camera": {"backgroundColor": colour}}}} if colour else {}
    look["LevelBackground/Farground/Sky"] = {"components": {"SpriteRenderer": {"sprite": sky}}}
    for part in "ABCDE":
        look[f"LevelBackground/Farground/Mountains {part}"] = {"components": {"SpriteRenderer": {"sprite": mountains}}}
        look[f"LevelBackground/Foreground/Hills {part}"] = {"components": {"SpriteRenderer": {"sprite": hills}}}
    return look


def outback_look():
    """The dry red land: a hot sky, red mesas far off, ochre rises nearer."""
    return background("bg_outback_sky", "bg_outback_mesas", "bg_outback_rises", "#f3c98b")


def volcano_look():
    """A red sky with dark smoke clouds, volcanoes with glowing craters, hills with lava streaks; the
    frame's fog darkened into smoke drifting over the land."""
    look = background("bg_sky_volcano", "bg_mountains_volcano", "bg_hills_volcano", None)
    look["Main Camera/Game_Weather/Weather/Fog"] = {
        "components": {"ParticleSystem": {"startColor": [0.3, 0.24, 0.22, 0.55]}}}
    return look


def mines_look():
    """A dark gallery lit by lamps on a beam, rock faces with ore, timber props in front."""
    return background("bg_mine_wall", "bg_mine_rocks", "bg_mine_props", "#1a1410")


def jungle_look():
    """A grey-green rainy sky over a dense canopy, the river winding between the near trees."""
    return background("bg_jungle_sky", "bg_jungle_canopy", "bg_jungle_river", "#9fc0b8")


def desert_look():
    """A pale hot sky with a white sun, sandstone arches in the haze far off, sand dunes nearer."""
    return background("bg_desert_sky", "bg_desert_arches", "bg_desert_dunes", "#f6e8c6")


def mist(name, x, y, width=12.0, direction=True, speed=2000.0):
    """A bank of pale dust drifting slowly along in front of the land, `width` wide, its middle at
    (x, y). A mist moves a screen width of world units every `speed` seconds, so the default, far
    slower than the component's own, lets a level's mist take a minute or so to pass the view."""
    puffs = [sprite(f"Puff{i}", "fx_fog", round(width * ((i % 5) / 4 - 0.5 + (i // 5) / 8), 3), 0.4 * (i % 2) + 0.9 * (i // 5), 14,
                    scale=[round(width / 5, 3), round(width / 8, 3)]) for i in range(10)]
    for puff in puffs:
        puff["components"][0]["color"] = "#fff5dc"
    return {"name": name, "transform": at(x, y),
            "components": [{"type": "move_mist", "direction": direction, "speed": speed}],
            "children": puffs}


def snow_look():
    """A pale cold sky over white mountains, snowy hills with dark pines above an icy sea, and snow
    falling. The game has no ambience of its own for the snow: the desert's low wind over empty
    land is the nearest, under the snowfall's own wind."""
    look = background("bg_snow_sky", "bg_snow_mountains", "bg_snow_hills", "#e6eef6")
    look["Main Camera/Game_Weather"] = {"components": {"game_Ambience": {"weatherType": "Snow", "ambienceType": "desert"}}}
    return look


# The level frame overrides that give a world its look; the countryside is the frame's own.
WORLD_LOOKS = {"outback": outback_look, "jungle": jungle_look, "mines": mines_look, "volcano": volcano_look,
               "desert": desert_look, "snow": snow_look}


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




# ---- the mines' pieces ----------------------------------------------------------------------------

VEHICLE_LIFT.update({"ExcavatorDrill": 1.05, "ExcavatorScrew": 1.05, "ExcavatorJackhammer": 1.05, "Locomotive": 1.1})


def drill_vehicle(name, x, y=GROUND_Y, **kw):
    """The drill excavator with the tip point its tunnel rocks measure the bore from."""
    o = vehicle("ExcavatorDrill", name, x, y, **kw)
    o.setdefault("overrides", {})["Body/Drill"] = {"children": [{"name": "Tip", "transform": at(1.9, 0)}]}
    return o


def tunnel(name, x, drill, y=GROUND_Y):
    """A rock the drill bores through (4 wide, 3 high, its left foot at x) and the gate that lets the
    running drill's vehicle in."""
    return [{"template": "TunnelRock", "name": name, "transform": at(x, y),
             "components": [{"type": "TunnelCrack", "drill": f"{drill}/Body/Drill",
                             "drillCollpoint": f"{drill}/Body/Drill/Tip", "mask": f"{name}/Mask", "rock": name}]},
            {"name": f"{name}Gate", "transform": at(x + 1.2, y + 0.6),
             "components": [{"type": "BoxCollider2D", "size": [6.4, 1.2], "isTrigger": True},
                            {"type": "drillChecker", "drill": f"{drill}/Body/Drill", "tc": name}]}]


def crush_rock(x, y=GROUND_Y):
    """The rock the screw grinds to gravel, held where it lies so the screw can press on it."""
    return {"template": "CrushRock", "overrides": {"CrushRock": {
        "transform": at(x, y + 0.5), "components": {"RigidBody2D": {"constraints": ["freezePositionX"]}}}}}


def stone_wall(name, x, y=GROUND_Y, height=3.0):
    """A stone wall standing on the ground, `height` high (the template's is 3)."""
    return instance("StoneWall", name, x, y + height / 2, scale=None if height == 3.0 else [1, round(height / 3, 4)])


def belt(name, x, y=GROUND_Y):
    """A conveyor belt whose deck starts at x, level with the ground."""
    return instance("ConveyorBelt", name, x, y + 0.12)


def mine_lamp(name, x, y):
    """A lamp hanging from the gallery roof: decoration that lights the work."""
    return sprite(name, "mine_lamp", x, y, 3)


def moving_platform(name, kind, x, y, ends, width=3.0, speed="medium", wait=2.0):
    """A platform that travels `kind` ("horizontal" or "vertical") from (x, y), its top at y, to its
    far end and back, waiting `wait` seconds at each. `ends` are where it turns round (its centre's x
    for a horizontal platform, its top for a vertical one); it first moves right or up, so it starts
    clear of the near end. The travel detectors sit just beyond its edges at the two ends."""
    half = width / 2 if kind == "horizontal" else 0.15
    near, far = ends
    if kind == "horizontal":
        detectors = [("left_detect", at(round(near - half - 0.1, 3), y - 0.15), [0.2, 1]),
                     ("right_detect", at(round(far + half + 0.1, 3), y - 0.15), [0.2, 1])]
    else:
        detectors = [("bottom_detect", at(x, round(near - 0.15 - half - 0.1, 3)), [1, 0.2]),
                     ("top_detect", at(x, round(far - 0.15 + half + 0.1, 3)), [1, 0.2])]
    return {"name": name, "children": [
        {"name": "Platform", "transform": at(x, y - 0.15, scale=[round(width / 3, 4), 1]),
         "components": [{"type": "SpriteRenderer", "sprite": "mach_platform", "sortingOrder": 13},
                        {"type": "RigidBody2D", "bodyType": "kinematic"},
                        {"type": "BoxCollider2D", "size": [3, 0.3], "friction": 0.9},
                        {"type": "movingPlatform", "platform_type": kind, "speed": speed, "waitTime": wait}]},
        *({"name": n, "transform": t, "components": [{"type": "RigidBody2D", "bodyType": "static"},
                                                      {"type": "BoxCollider2D", "size": s, "isTrigger": True}]}
          for n, t, s in detectors)]}
