"""The snow, levels 91 to 105: the submarine, torpedoes, sea mines, sinking ships, snow and ice, then
the combined levels up to the finale (docs/levels.md)."""

from levelgen import DEPTH, GROUND_Y, VEHICLE_LIFT, at, burning_tree, fire, flag, instance, rock, sprite, vehicle, walls
from levels_jungle import BOAT_LIFT, jetty

LEVELS = {}


# ---- levels 91 to 98 ----

# Every snow level: the white land and its snowfall (levelgen.snow_look).
SNOW = {"world": "snow"}

SEA = GROUND_Y - 0.5      # the sea's surface, a little below the quays
SEABED = GROUND_Y - 5.2   # the floor of the harbour basins
VEHICLE_LIFT.update({"Submarine": 0})


def sea(x0, x1, ceiling=SEA - 0.4):
    """The sea between two quays, down to below the seabed, the lid under its surface at `ceiling`
    that keeps a submarine from leaving the water (boats float on the surface above it), and the
    rock under the ground."""
    middle, width, depth = (x0 + x1) / 2, x1 - x0, SEA - (SEABED - 1)
    return [{"name": "Sea", "layer": "Water", "transform": at(middle, SEA - depth / 2, scale=[width, depth]),
             "components": [{"type": "SpriteRenderer", "sprite": "water_deep", "sortingOrder": 1}]},
            {"name": "SeaSurface", "transform": at(middle, SEA, scale=[width, 1]),
             "components": [{"type": "SpriteRenderer", "sprite": "water_surface", "sortingOrder": 11}]},
            {"name": "SeaLid", "layer": "Water",
             "components": [{"type": "EdgeCollider2D", "points": [[x0, ceiling], [x1, ceiling]]}]},
            # The submarine's camera looks deeper than the ground reaches: rock below it.
            sprite("Bedrock", "snow_bedrock", middle, DEPTH, 12, scale=[width + 40, 8])]


def harbour(*seabed, left=-14, right=None):
    """A quay on each side of a basin whose floor runs through `seabed` (points left to right); the
    quay walls slope 2 across."""
    (xa, _), (xb, _) = seabed[0], seabed[-1]
    right = right if right is not None else xb + 8
    return walls([(left, GROUND_Y), (xa - 2, GROUND_Y), *seabed, (xb + 2, GROUND_Y), (right, GROUND_Y)])


def post(x):
    """A low rock on the seabed, the points of its outline: a submarine driven along the seabed
    against it stops with its torpedo bay under a mine moored at x - 1.9; it rises over it between
    the rock and the mines above."""
    return [(x, SEABED), (x + 0.05, SEABED + 0.6), (x + 0.35, SEABED + 0.6), (x + 0.4, SEABED)]


def reef(x0, x1):
    """A ridge of rock on the seabed from x0 to x1, the points of its outline: a sheer face that
    stops a submarine under a mine moored at x0 - 1.9, its back sloping down."""
    return [(x0, SEABED), (x0 + 0.05, SEABED + 2.4), (x1, SEABED + 2.4), (x1 + 2, SEABED)]


def submarine(name, x, y, detector=False):
    """The submarine and the engine hum it needs beside it while it is driven."""
    return vehicle("Submarine", name, x, y, detector=detector)


def submarine_sound():
    return {"name": "Submarine_Sound", "components": [
        {"type": "AudioSource", "clip": "submarine_loop", "loop": True, "volume": 0.6}, {"type": "submarine_Sound"}]}


def sea_mine(name, x, y, bob=0.15, up=None):
    """A mine on its chain, down to the seabed or, `up` long, up to what it holds; it bobs a little
    less than the template's so that a submarine passing below keeps its distance."""
    if up is None:
        chain = sprite("Chain", "snow_chain", 0, -0.45, 3, scale=[1, round(y - 0.45 - SEABED, 3)])
    else:
        chain = sprite("Chain", "snow_chain", 0, 0.45, 3, scale=[1, up], rotation=180)
    return instance("SeaMine", name, x, y, overrides={".": {"components": {"SeaMineFloat": {"bobAmplitude": bob}}}},
                    children=[chain])


def seabed_rock(name, x, size=1.0):
    """A rock on the seabed, behind the submarine that passes it."""
    return sprite(name, "sample_rock", x, SEABED + 0.4, 3, scale=[size, size])


def pines(*places, y=GROUND_Y, first=0):
    """Snowy pines in the background, (x, size) each."""
    return [sprite(f"Pine {first + i}", "prop_snow_pine", x, y, 2, scale=[size, size]) for i, (x, size) in enumerate(places)]


def snowbank(x, height, width=1.6):
    """A bank of packed snow on flat ground, the points of its outline: its face at x is too steep
    for a wheel, so a machine driven at it stops there."""
    return [(x, GROUND_Y), (x + 0.05, GROUND_Y + height), (x + width - 0.6, GROUND_Y + height), (x + width, GROUND_Y)]


def ice(name, x0, x1, y=GROUND_Y):
    """A sheet of ice on the ground from x0 to x1: wheels find almost no grip on it."""
    return {"name": name, "layer": "Ground", "transform": at((x0 + x1) / 2, y + 0.05, scale=[x1 - x0, 1]),
            "components": [{"type": "SpriteRenderer", "sprite": "snow_ice", "sortingOrder": 13},
                           {"type": "BoxCollider2D", "size": [1, 0.1], "friction": 0.02}]}


def wreck(name, x, moorings):
    """An old freighter lying across the water, held up by the sea mines it is moored to (their x
    from the ship's middle); once the last of them is gone it sinks out of the way, slowly, as
    through water."""
    return {"name": name, "transform": at(x, SEA + 0.75),
            "components": [{"type": "SpriteRenderer", "sprite": "snow_wreck", "sortingOrder": 9},
                           {"type": "RigidBody2D", "mass": 30, "gravityScale": 0.3, "linearDamping": 3,
                            "constraints": ["freezePositionX", "freezePositionY", "freezeRotation"]},
                           {"type": "BoxCollider2D", "size": [4.0, 1.0], "offset": [0, -0.6]}],
            "children": [{"name": "Moorings", "components": [{"type": "shipSink"}],
                          "children": [sea_mine(f"Mooring{i + 1}", dx, -1.75, bob=0.1, up=0.9)
                                       for i, dx in enumerate(moorings)]}]}


def boat(name, x, detector=False):
    return vehicle("Boat", name, x, SEA + BOAT_LIFT, detector=detector)


BOAT_FLAG = {"vehicle": ["The boat is at the jetty!", "नाव जेट्टी पर पहुँच गई!", "O barco chegou ao cais!",
                         "¡La lancha ha llegado al embarcadero!", "Das Boot ist am Steg!", "Perahunya sudah sampai di dermaga!",
                         "The boat made it to the dock!", "Лодка у причала!", "보트가 부두에 도착했어요!", "ボートが桟橋に着いた！",
                         "وصل القارب إلى الرصيف!", "Le bateau est au ponton !", "La barca è arrivata al pontile!",
                         "小船到码头了！", "Båden er ved broen!"]}


SUB_TEXTS = {"vehicle": ["The submarine is at the flag!", "पनडुब्बी झंडे तक पहुँच गई!", "O submarino chegou à bandeira!",
                         "¡El submarino ha llegado a la bandera!", "Das U-Boot ist an der Flagge!",
                         "Kapal selam sudah sampai di bendera!", "The sub made it to the flag!", "Подлодка у флажка!",
                         "잠수함이 깃발에 도착했어요!", "潜水艦が旗に着いた！", "وصلت الغواصة إلى العلم!",
                         "Le sous-marin a atteint le drapeau !", "Il sottomarino è arrivato alla bandiera!",
                         "潜艇到达终点旗了！", "Ubåden er ved flaget!"]}
MINE_TEXTS = {"destroy": ["The mines are gone!", "सारी बारूदी सुरंगें खत्म!", "As minas foram destruídas!",
                          "¡Las minas han desaparecido!", "Die Minen sind weg!", "Ranjaunya sudah hilang!",
                          "The mines are gone!", "Мины уничтожены!", "기뢰가 모두 사라졌어요!", "機雷がなくなった！",
                          "اختفت الألغام!", "Les mines ont disparu !", "Le mine sono sparite!", "水雷都清除了！",
                          "Minerne er væk!"]}


LEVELS[91] = {
    **SNOW,
    "camera": (-2, 20, -4, -3),
    "arrow": "right",
    "ground": harbour((-6, SEABED), (5, SEABED), (7, SEABED + 2), (10, SEABED + 2), (12, SEABED), (23, SEABED)),
    "vehicles": [submarine("Submarine", -2, SEABED + 2.2, detector=True)],
    "objects": [*sea(-8, 25), submarine_sound(), flag("SeabedFlag", 19, SEABED),
                seabed_rock("RockA", 2), seabed_rock("RockB", 15, size=0.8)],
    "goals": [("vehicle", "Submarine/Body/VehicleDetector")],
    "intro": ["Steer the submarine with the arrows: over the rocky ridge and down to the flag.",
              "तीरों से पनडुब्बी चलाइए: चट्टानी टीले के ऊपर से होकर नीचे झंडे तक।",
              "Guie o submarino com as setas: por cima das rochas e desça até a bandeira.",
              "Dirige el submarino con las flechas: por encima de las rocas y abajo, hasta la bandera.",
              "Steuere das U-Boot mit den Pfeilen: über den Felsrücken und hinab zur Flagge.",
              "Kemudikan kapal selam dengan panah: lewati punggung batu, lalu turun ke bendera.",
              "Steer the sub with the arrows: over the rocky ridge and down to the flag.",
              "Веди подлодку стрелками: над каменной грядой и вниз, к флажку.",
              "화살표로 잠수함을 조종해 바위 언덕을 넘어 깃발까지 내려가세요.",
              "矢印で潜水艦を動かし、岩の尾根を越えて旗まで下りよう。",
              "وجّه الغواصة بالأسهم: فوق الصخور ثم إلى الأسفل حتى العلم.",
              "Pilote le sous-marin avec les flèches : par-dessus les rochers, puis jusqu'au drapeau.",
              "Guida il sottomarino con le frecce: sopra la cresta rocciosa e giù fino alla bandiera.",
              "用箭头驾驶潜艇：越过礁石，再下潜到旗子那里。",
              "Styr ubåden med pilene: over klipperyggen og ned til flaget."],
    "texts": SUB_TEXTS,
}

LEVELS[92] = {
    **SNOW,
    "camera": (-2, 20, -4, -3),
    "arrow": "right",
    "ground": harbour((-6, SEABED), *post(6.9), *post(12.9), *post(18.9), (23, SEABED)),
    "vehicles": [submarine("Submarine", -2, SEABED + 0.9)],
    "objects": [*sea(-8, 25), submarine_sound(), sea_mine("MineA", 5, SEA - 1), sea_mine("MineB", 11, SEA - 1.0),
                sea_mine("MineC", 17, SEA - 1.0), seabed_rock("RockA", 8, size=0.7),
                seabed_rock("RockB", 20)],
    "goals": [("destroy", "MineA", "MineB", "MineC")],
    "intro": ["Stop against the rock under each mine and fire a torpedo up with the action button.",
              "हर सुरंग के नीचे वाली चट्टान से सटकर रुकिए और एक्शन बटन से ऊपर टॉरपीडो दागिए।",
              "Pare encostado na rocha sob cada mina e dispare um torpedo para cima com o botão de ação.",
              "Para junto a la roca bajo cada mina y dispara un torpedo hacia arriba con el botón de acción.",
              "Halte an dem Felsen unter jeder Mine und schieße mit der Aktionstaste einen Torpedo hoch.",
              "Berhentilah di batu di bawah tiap ranjau dan tembakkan torpedo ke atas dengan tombol aksi.",
              "Stop against the rock under each mine and fire a torpedo up with the action button.",
              "Упрись в камень под каждой миной и выпусти торпеду вверх кнопкой действия.",
              "기뢰 아래 바위에 붙어 멈추고 액션 버튼으로 어뢰를 위로 쏘세요.",
              "機雷の下の岩に当てて止まり、アクションボタンで魚雷を上に撃とう。",
              "توقّف عند الصخرة تحت كل لغم وأطلق طوربيدًا إلى الأعلى بزر الحركة.",
              "Arrête-toi contre le rocher sous chaque mine et tire une torpille vers le haut avec le bouton d'action.",
              "Fermati contro la roccia sotto ogni mina e lancia un siluro in alto con il pulsante azione.",
              "顶住每颗水雷下方的岩石停下，用动作按钮向上发射鱼雷。",
              "Stop ved klippen under hver mine, og skyd en torpedo op med handlingsknappen."],
    "texts": MINE_TEXTS,
}

LEVELS[93] = {
    **SNOW,
    "camera": (-2, 28, -4, -3),
    "arrow": "right",
    "ground": harbour((-6, SEABED), *reef(5, 10), *reef(20, 25), (34, SEABED)),
    "vehicles": [submarine("Submarine", -2, SEABED + 0.9, detector=True)],
    "objects": [*sea(-8, 36), submarine_sound(), sea_mine("MineA", 3.1, SEA - 1.0), sea_mine("MineB", 18.1, SEA - 1.0),
                flag("SeabedFlag", 31, SEABED), seabed_rock("RockA", 0, size=0.8),
                seabed_rock("RockB", 15, size=0.7)],
    "goals": [("vehicle", "Submarine/Body/VehicleDetector")],
    "intro": ["Touching a mine is the end! Torpedo the mines over the ridges, then reach the flag.",
              "सुरंग छूते ही खेल खत्म! टीलों के ऊपर की सुरंगें टॉरपीडो से उड़ाइए, फिर झंडे तक जाइए।",
              "Tocar numa mina é o fim! Torpedeie as minas sobre as cristas e chegue à bandeira.",
              "¡Tocar una mina es el final! Torpedea las minas sobre las crestas y llega a la bandera.",
              "Eine Mine zu berühren ist das Ende! Torpediere die Minen über den Felsen und fahre zur Flagge.",
              "Menyentuh ranjau berarti tamat! Torpedo ranjau di atas punggung batu, lalu capai bendera.",
              "Touch a mine and it's over! Torpedo the mines over the ridges, then reach the flag.",
              "Коснёшься мины — конец! Взорви торпедами мины над грядами и доберись до флажка.",
              "기뢰에 닿으면 끝이에요! 언덕 위 기뢰를 어뢰로 없애고 깃발로 가세요.",
              "機雷にふれたら終わり！尾根の上の機雷を魚雷で壊し、旗まで進もう。",
              "لمس اللغم يعني النهاية! اضرب الألغام فوق الصخور بالطوربيد ثم اذهب إلى العلم.",
              "Toucher une mine, c'est la fin ! Torpille les mines au-dessus des crêtes, puis file au drapeau.",
              "Toccare una mina è la fine! Silura le mine sopra le creste e raggiungi la bandiera.",
              "碰到水雷就完了！用鱼雷炸掉礁脊上方的水雷，然后前往旗子。",
              "Rører du en mine, er det slut! Torpedér minerne over klipperne, og nå flaget."],
    "texts": SUB_TEXTS,
}

LEVELS[95] = {
    **SNOW,
    "camera": (-4, 22),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (2, GROUND_Y), (6, GROUND_Y + 1.2), (8, GROUND_Y + 1.2), (12, GROUND_Y), (34, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -6, detector=True)],
    "objects": [ice("Ice", 13, 30), flag("IceFlag", 22), rock("RockA", -10, size=1.1),
                *pines((-12, 1.1), (0, 0.9), (27, 1.2), (32, 1.0))],
    "goals": [("vehicle", "Excavator/Body/VehicleDetector")],
    "intro": ["On the frozen pond the wheels barely grip: let go early and slide to the flag.",
              "जमे तालाब पर पहिए मुश्किल से पकड़ते हैं: जल्दी छोड़िए और फिसलकर झंडे तक पहुँचिए।",
              "No lago gelado as rodas quase não aderem: solte cedo e deslize até a bandeira.",
              "En el estanque helado las ruedas apenas agarran: suelta pronto y deslízate hasta la bandera.",
              "Auf dem gefrorenen Teich greifen die Räder kaum: lass früh los und rutsche zur Flagge.",
              "Di kolam beku roda hampir tak mencengkeram: lepaskan lebih awal dan meluncurlah ke bendera.",
              "On the frozen pond the wheels barely grip: let go early and slide to the flag.",
              "На замёрзшем пруду колёса почти не держат: отпусти заранее и докатись до флажка.",
              "얼어붙은 연못에서는 바퀴가 잘 안 붙어요. 일찍 떼고 깃발까지 미끄러지세요.",
              "凍った池ではタイヤがほとんど効かない。早めに離して旗まですべろう。",
              "على البركة المتجمدة بالكاد تتماسك العجلات: اترك الزر مبكرًا وانزلق إلى العلم.",
              "Sur l'étang gelé, les roues n'accrochent presque pas : lâche tôt et glisse jusqu'au drapeau.",
              "Sullo stagno ghiacciato le ruote fanno poca presa: lascia presto e scivola alla bandiera.",
              "结冰的池塘上轮子几乎抓不住地：早点松手，滑到旗子那里。",
              "På den frosne dam griber hjulene næsten ikke: slip i god tid, og glid hen til flaget."],
}

LEVELS[97] = {
    **SNOW,
    "camera": (-4, 20),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), *snowbank(14.5, 1.0), (36, GROUND_Y)]),
    "vehicles": [vehicle("FireTruck", "FireTruck", 0)],
    "objects": [sprite("Cabin", "snow_cabin", 10, GROUND_Y, 2), fire("CabinFire", 8.5), burning_tree("BurningPine", 20.8),
                rock("RockA", -5, size=0.9),
                *pines((-10, 1.2), (14, 0.9), (27, 1.3), (31, 1.0))],
    "goals": [("fire", "CabinFire", "BurningPine/TrunkFire", "BurningPine/CrownFire")],
    "intro": ["Even in the snow things burn! Put out the cabin fire, then the burning tree.",
              "बर्फ़ में भी आग लगती है! पहले झोंपड़ी की आग बुझाइए, फिर जलता पेड़।",
              "Até na neve há fogo! Apague o fogo da cabana e depois a árvore em chamas.",
              "¡Hasta en la nieve hay fuego! Apaga el de la cabaña y luego el árbol en llamas.",
              "Selbst im Schnee brennt es! Lösche das Feuer an der Hütte, dann den brennenden Baum.",
              "Di salju pun bisa terbakar! Padamkan api di pondok, lalu pohon yang terbakar.",
              "Even in the snow, things burn! Put out the cabin fire, then the burning tree.",
              "Даже в снегу бывает пожар! Потуши огонь у хижины, потом горящее дерево.",
              "눈 속에서도 불이 나요! 오두막 불을 끄고 불타는 나무도 끄세요.",
              "雪の中でも火事は起きる！小屋の火を消して、燃える木も消そう。",
              "حتى في الثلج تشتعل النار! أطفئ نار الكوخ ثم الشجرة المشتعلة.",
              "Même dans la neige, ça brûle ! Éteins le feu du chalet, puis l'arbre en flammes.",
              "Anche nella neve si accende il fuoco! Spegni la baita, poi l'albero in fiamme.",
              "雪地里也会着火！先扑灭小屋的火，再扑灭燃烧的树。",
              "Selv i sneen kan det brænde! Sluk ilden ved hytten og så det brændende træ."],
}


LEVELS[94] = {
    **SNOW,
    "camera": (-2, 22, -4, -3),
    "arrow": "right",
    "ground": harbour((-6, SEABED), *post(8.6), (26, SEABED), right=40),
    "vehicles": [submarine("Submarine", -2, SEABED + 0.9), boat("Boat", -4, detector=True)],
    "objects": [*sea(-8, 28, ceiling=SEA - 0.6), submarine_sound(), wreck("Wreck", 9, (-2.3, 2.1)),
                flag("JettyFlag", 22, SEA - 0.7), jetty("Jetty", 25.5, SEA), seabed_rock("RockA", 4, size=0.8),
                *pines((31, 1.2), (35, 1.0), (-11, 1.1))],
    "goals": [("destroy", "Wreck/Moorings/Mooring1", "Wreck/Moorings/Mooring2"), ("vehicle", "Boat/Hull/VehicleDetector")],
    "intro": ["Torpedo the two mines holding the wreck so that it sinks, then sail the boat to the flag.",
              "जहाज़ को थामे दो सुरंगें टॉरपीडो से उड़ाइए ताकि वह डूब जाए, फिर नाव को झंडे तक ले जाइए।",
              "Torpedeie as duas minas que prendem o navio para ele afundar e leve o barco até a bandeira.",
              "Torpedea las dos minas que sujetan el barco para hundirlo y lleva la lancha a la bandera.",
              "Torpediere die zwei Minen, die das Wrack halten, damit es sinkt; fahre dann das Boot zur Flagge.",
              "Torpedo dua ranjau yang menahan kapal agar tenggelam, lalu bawa perahu ke bendera.",
              "Torpedo the two mines holding the wreck so it sinks, then take the boat to the flag.",
              "Взорви торпедами две мины, что держат судно, чтобы оно утонуло, и веди лодку к флажку.",
              "난파선을 붙잡은 기뢰 두 개를 어뢰로 터뜨려 가라앉히고 보트를 깃발로 모세요.",
              "難破船をつなぐ機雷二つを魚雷で壊して沈め、ボートで旗まで進もう。",
              "اضرب اللغمين اللذين يمسكان السفينة بالطوربيد لتغرق، ثم أبحر بالقارب إلى العلم.",
              "Torpille les deux mines qui retiennent l'épave pour la couler, puis mène le bateau au drapeau.",
              "Silura le due mine che trattengono il relitto per affondarlo, poi porta la barca alla bandiera.",
              "用鱼雷炸掉拴住旧船的两颗水雷让它沉下去，再把小船开到旗子那里。",
              "Torpedér de to miner, der holder vraget, så det synker, og sejl så båden hen til flaget."],
    "texts": {"destroy": ["The wreck is sinking!", "जहाज़ डूब रहा है!", "O navio está afundando!", "¡El barco se hunde!",
                          "Das Wrack sinkt!", "Kapalnya tenggelam!", "The wreck is going down!", "Судно тонет!",
                          "난파선이 가라앉아요!", "難破船が沈んでいく！", "السفينة تغرق!", "L'épave coule !",
                          "Il relitto sta affondando!", "旧船沉下去了！", "Vraget synker!"],
              **BOAT_FLAG},
}

LEVELS[96] = {
    **SNOW,
    "camera": (-2, 28, -4, -3),
    "arrow": "right",
    "ground": harbour((-6, SEABED), *reef(4, 8), *post(19.9), *post(31.9), (36, SEABED)),
    "vehicles": [submarine("Submarine", -2, SEABED + 0.9)],
    "objects": [*sea(-8, 38), submarine_sound(), sea_mine("MineA", 2.1, SEA - 1.0), sea_mine("MineB", 18, SEA - 1.0),
                sea_mine("MineC", 30, SEA - 1.0), sea_mine("LowMine", 23, SEABED + 0.6),
                seabed_rock("RockA", 14, size=0.8), seabed_rock("RockB", 27, size=0.7)],
    "goals": [("destroy", "MineA", "MineB", "MineC")],
    "intro": ["Torpedo the three mines near the surface, and keep clear of the one moored low.",
              "सतह के पास की तीन सुरंगें टॉरपीडो से उड़ाइए, और नीचे बँधी सुरंग से दूर रहिए।",
              "Torpedeie as três minas perto da superfície e fique longe da que está lá embaixo.",
              "Torpedea las tres minas cerca de la superficie y aléjate de la que está amarrada abajo.",
              "Torpediere die drei Minen nahe der Oberfläche und halte Abstand zu der tief verankerten.",
              "Torpedo tiga ranjau di dekat permukaan, dan jauhi ranjau yang tertambat rendah.",
              "Torpedo the three mines near the surface, and stay clear of the one moored low.",
              "Взорви торпедами три мины у поверхности и держись подальше от той, что внизу.",
              "수면 가까운 기뢰 세 개를 어뢰로 없애고, 낮게 묶인 기뢰는 피하세요.",
              "水面近くの機雷三つを魚雷で壊し、低くつながれた機雷には近づかないで。",
              "اضرب الألغام الثلاثة قرب السطح بالطوربيد، وابتعد عن اللغم المربوط في الأسفل.",
              "Torpille les trois mines près de la surface et reste loin de celle amarrée tout en bas.",
              "Silura le tre mine vicino alla superficie e stai lontano da quella ormeggiata in basso.",
              "用鱼雷炸掉水面附近的三颗水雷，离低处拴着的那颗远一点。",
              "Torpedér de tre miner nær overfladen, og hold dig fra den, der er fortøjet lavt."],
    "texts": MINE_TEXTS,
}

LEVELS[98] = {
    **SNOW,
    "camera": (-2, 26, -4, -3),
    "arrow": "right",
    "time": 90,
    "ground": harbour((-6, SEABED), *post(4.9), *post(14.9), *post(21.9), (31, SEABED), right=46),
    "vehicles": [submarine("Submarine", -2, SEABED + 0.9), boat("Boat", 1, detector=True)],
    "objects": [*sea(-8, 33, ceiling=SEA - 0.6), submarine_sound(), sea_mine("MineA", 3, SEA - 0.9, bob=0.1),
                sea_mine("MineB", 13, SEA - 0.9, bob=0.1), sea_mine("MineC", 20, SEA - 0.9, bob=0.1),
                sea_mine("LowMine", 5.8, SEABED + 0.6, bob=0.1), flag("JettyFlag", 25, SEA - 0.7), jetty("Jetty", 28.5, SEA),
                seabed_rock("RockA", 9, size=0.8), *pines((36, 1.2), (40, 1.0), (-11, 1.1))],
    "goals": [("destroy", "MineA", "MineB", "MineC"), ("vehicle", "Boat/Hull/VehicleDetector")],
    "intro": ["Torpedo the three mines in the boat's way, then sail the boat to the jetty in time.",
              "नाव के रास्ते की तीन सुरंगें टॉरपीडो से उड़ाइए, फिर समय रहते नाव को जेट्टी तक ले जाइए।",
              "Torpedeie as três minas no caminho do barco e leve-o ao cais antes que o tempo acabe.",
              "Torpedea las tres minas en el camino de la lancha y llévala al embarcadero a tiempo.",
              "Torpediere die drei Minen im Weg des Boots und bring es rechtzeitig zum Steg.",
              "Torpedo tiga ranjau di jalur perahu, lalu bawa perahu ke dermaga tepat waktu.",
              "Torpedo the three mines in the boat's path, then get the boat to the dock in time.",
              "Взорви торпедами три мины на пути лодки и успей довести её до причала.",
              "보트 길목의 기뢰 세 개를 어뢰로 없애고 시간 안에 보트를 부두로 모세요.",
              "ボートの行く手の機雷三つを魚雷で壊し、時間内にボートを桟橋へ。",
              "اضرب الألغام الثلاثة في طريق القارب بالطوربيد، ثم أوصله إلى الرصيف في الوقت.",
              "Torpille les trois mines sur la route du bateau, puis mène-le au ponton à temps.",
              "Silura le tre mine sulla rotta della barca, poi portala al pontile in tempo.",
              "用鱼雷炸掉小船航线上的三颗水雷，然后及时把小船开到码头。",
              "Torpedér de tre miner i bådens vej, og få så båden hen til broen i tide."],
    "texts": {**MINE_TEXTS, **BOAT_FLAG},
}


# The hint window's page of each level: the page for what its first goal asks.
for _number, _hint in {91: "mineBuster", 92: "mineBuster", 93: "mineBuster", 94: "mineBuster", 95: "moveObject",
                       96: "mineBuster", 97: "fireTruck", 98: "mineBuster"}.items():
    LEVELS[_number]["hint"] = _hint



# ---- levels 99 to 105 ----

from levelgen import DETECTOR_PART, barrel, crate, crate_outline, pit, pit_zone  # noqa: E402
from levels_jungle import walker  # noqa: E402

VEHICLE_LIFT.setdefault("CrawlerTank", 1.05)
DETECTOR_PART.setdefault("CrawlerTank", "Hull")

# The deep harbours of these levels, their quays high above the water so the submarine has room.
QUAY = GROUND_Y + 1.5      # the quays
WATER_LINE = QUAY - 0.6    # the water line: boats float on it
DEEP_BED = -7.5            # the seabed, just above the bottom of the ground
SUB_DEPTH = -6.0           # where the submarines cruise, under the mines
MINE_DEPTH = -2.6          # where the sea mines float: a torpedo fired from below has run clear of its bay by then


def deep_sea(x0, x1, surface=WATER_LINE, ceiling=True, gap=None):
    """Deep water between two quays, and (where a submarine dives) the ceiling it cannot rise
    through: that lies a little deeper than a floating boat's keel reaches, so a boat never scrapes
    along it. A ship that sinks goes down through the `gap` (from, to) left in it."""
    middle, width, depth = (x0 + x1) / 2, x1 - x0, surface - DEEP_BED + 0.5
    water = [{"name": "Sea", "layer": "Water", "transform": at(middle, surface - depth / 2, scale=[width, depth]),
              "components": [{"type": "SpriteRenderer", "sprite": "water_deep", "sortingOrder": 1}]},
             {"name": "SeaSurface", "transform": at(middle, surface, scale=[width, 1]),
              "components": [{"type": "SpriteRenderer", "sprite": "water_surface", "sortingOrder": 11}]}]
    if ceiling:
        spans = [(x0, gap[0]), (gap[1], x1)] if gap else [(x0, x1)]
        water.append({"name": "SeaCeiling", "layer": "Water",
                      "components": [{"type": "EdgeCollider2D", "points": [[a, surface - 0.7], [b, surface - 0.7]]}
                                     for a, b in spans]})
    return water


def floating_boat(name, x, surface=WATER_LINE):
    return vehicle("Boat", name, x, surface + BOAT_LIFT, detector=True)


def harbour_light(name, x, y=QUAY, colour="red"):
    return sprite(name, f"mach_light_{colour}", x, y + 0.35, 5)


def boulders(*places, y=GROUND_Y):
    """Rocks poking out of the snow, (x, size) each (1: about a metre across), on ground at `y`."""
    return [rock(f"Rock {i}", x, y + 0.15 * size, round(0.45 * size, 3)) for i, (x, size) in enumerate(places)]


def cargo_ship(name, x, deck=GROUND_Y, width=3.6):
    """A cargo ship lying still at x, its deck (the top of the hull, at the middle of its picture) at
    `deck`: a crate set on it stays put."""
    return {"name": name, "transform": at(x, deck, scale=[round(width / 3.6, 4), 1]),
            "components": [{"type": "SpriteRenderer", "sprite": "boat_hull", "sortingOrder": 9},
                           {"type": "BoxCollider2D", "size": [3.4, 1.0], "offset": [0, -0.5], "friction": 0.9}]}


def moored_ship(name, x, mines, deck=WATER_LINE):
    """A cargo ship held afloat at x by the sea mines moored under it, `mines` (x offset, depth
    below the water line) each: once torpedoes have cleared them all it sinks, straight through
    whatever held it, and its cargo goes down with it."""
    ship = cargo_ship(name, x, deck)
    ship["components"].insert(1, {"type": "RigidBody2D", "mass": 30,
                                  "constraints": ["freezePositionX", "freezePositionY", "freezeRotation"]})
    ship["children"] = [{"name": "Moorings", "components": [{"type": "shipSink"}],
                         "children": [sea_mine(f"{name}Mine{i}", dx, -depth) for i, (dx, depth) in enumerate(mines)]}]
    return ship


def deep_harbour(far, right, between=()):
    """The ground of a harbour: the home quay left of x = 0, the sea out to the far quay at `far`,
    which runs on to `right` through the points `between`."""
    return walls([(-8, QUAY), (0, QUAY), (0.6, DEEP_BED), (far - 0.6, DEEP_BED), (far, QUAY), *between, (right, QUAY)],
                 left=5.5, right=5.5)


def barrels_to_pit(x, y=GROUND_Y):
    """The excavator's job: two barrels ahead of an excavator standing at x, to push into the pit
    beyond them (the pit's own ground is pit(x + 14.2, 4.0, 1.6) at this height)."""
    return [barrel("BarrelA", x + 7, y), barrel("BarrelB", x + 9.5, y), pit_zone("Pit", x + 16.2, y - 1.6)]


def crate_to_load(x, y=GROUND_Y):
    """The crane's job: the crate beside a crane standing at x and its outline a swing of the jib away."""
    return [crate("Crate", x + 2.76, y), crate_outline("CrateOutline", x + 4.3, y)]


def raised(points, height):
    return [(x, y + height) for x, y in points]


# The crane on the quay lifts a crate onto the ship moored beside it; the crate swings out over the
# water on its way, so it has to hang still before it comes down.
LEVELS[99] = {
    "world": "snow",
    "camera": (-4, 10),
    "arrow": "right",
    "hint": "arrangeObject",
    "ground": walls([(-14, GROUND_Y), (3.2, GROUND_Y), (3.4, GROUND_Y - 3.6), (16, GROUND_Y - 3.6), (16.2, GROUND_Y),
                     (24, GROUND_Y)]),
    "vehicles": [vehicle("Crane", "Crane", 0)],
    "objects": [*deep_sea(3.2, 16.2, GROUND_Y - 0.8, ceiling=False), cargo_ship("Ship", 6.4, width=5.4), crate("Crate", 2.76),
                crate_outline("CrateOutline", 4.3), harbour_light("QuayLight", 2.9, GROUND_Y),
                harbour_light("FarLight", 16.6, GROUND_Y, "green"), *pines((-6, 1.2), (-10, 0.9), (20, 1.1)),
                *boulders((-3, 0.8))],
    "goals": [("arrange", "Crate")],
    "intro": ["Load the ship: lift the crate with the crane and set it down on its outline on the deck.",
              "जहाज़ लादिए: क्रेन से क्रेट उठाइए और डेक पर उसकी रूपरेखा पर रखिए।",
              "Carregue o navio: levante o caixote com o guindaste e coloque-o no contorno do convés.",
              "Carga el barco: levanta la caja con la grúa y déjala sobre su silueta en la cubierta.",
              "Belade das Schiff: Heb die Kiste mit dem Kran an und setz sie auf ihren Umriss an Deck.",
              "Muat kapalnya: angkat peti dengan derek dan letakkan di garis tepinya di dek.",
              "Load the ship: lift the crate with the crane and set it down on its outline on deck.",
              "Загрузи судно: подними ящик краном и поставь его на контур на палубе.",
              "배에 짐을 실으세요. 크레인으로 상자를 들어 갑판 위 윤곽선에 내려놓으세요.",
              "船に荷を積もう。クレーンで木箱をつり上げ、甲板の枠の上に下ろそう。",
              "حمّل السفينة: ارفع الصندوق بالرافعة وضعه فوق إطاره على السطح.",
              "Charge le navire : soulève la caisse avec la grue et pose-la sur son contour sur le pont.",
              "Carica la nave: solleva la cassa con la gru e posala sulla sua sagoma sul ponte.",
              "给船装货：用起重机吊起木箱，放到甲板上的轮廓里。",
              "Læs skibet: løft kassen med kranen, og sæt den ned på dens omrids på dækket."],
    "texts": {"arrange": ["Loaded and ready to sail!", "लद गया, अब जहाज़ चल सकता है!", "Carregado e pronto para zarpar!",
                          "¡Cargado y listo para zarpar!", "Beladen und bereit zum Auslaufen!", "Sudah dimuat dan siap berlayar!",
                          "Loaded up and ready to sail!", "Загружено, можно отплывать!", "짐을 다 실었어요, 출항 준비 끝!",
                          "積みこみ完了、出航できる！", "تم التحميل والسفينة جاهزة للإبحار!", "Chargé et prêt à appareiller !",
                          "Carico e pronto a salpare!", "装好了，可以起航！", "Lastet og klar til at sejle!"]},
}





# The cargo must go down to the wreck site on the seabed: the submarine torpedoes the two mines that
# hold the ship up, and the ship sinks with the crate on its deck.
LEVELS[100] = {
    "world": "snow",
    "camera": (-2, 34, -1.2, 1.5),
    "arrow": "right",
    "hint": "mineBuster",
    "ground": deep_harbour(36, 52),
    "vehicles": [submarine("Submarine", 3, SUB_DEPTH - 0.3)],
    "objects": [submarine_sound(), *deep_sea(0, 36, gap=(17, 23)), moored_ship("Ship", 20, [(-1.2, 1.9), (1.2, 1.9)]),
                crate("Cargo", 20, WATER_LINE), pit_zone("WreckSite", 20, DEEP_BED), harbour_light("QuayLight", 36.3),
                harbour_light("HomeLight", -0.3, colour="green"), *boulders((-5, 1.1), (40, 0.9), (46, 1.3), y=QUAY)],
    "goals": [("move", "Cargo")],
    "intro": ["Sink the ship with its cargo onto the wreck site: torpedo the two mines that hold it up, then get clear!",
              "जहाज़ को माल समेत मलबे की जगह पर डुबोइए: उसे थामे दोनों माइनों पर टॉरपीडो दागिए, फिर हट जाइए!",
              "Afunde o navio com a carga no local do naufrágio: torpedeie as duas minas que o seguram e saia de baixo!",
              "Hunde el barco con su carga en el lugar del naufragio: torpedea las dos minas que lo sostienen y apártate.",
              "Versenke das Schiff samt Ladung an der Wrackstelle: Torpediere die zwei Minen, die es halten, und mach Platz!",
              "Tenggelamkan kapal beserta muatannya ke lokasi bangkai: torpedo dua ranjau yang menahannya, lalu menjauh!",
              "Sink the ship and its cargo onto the wreck site: torpedo the two mines holding it up, then get out of the way!",
              "Затопи судно с грузом над местом крушения: торпедируй две мины, что его держат, и отплыви!",
              "배를 화물과 함께 난파 지점에 가라앉히세요. 배를 붙잡은 기뢰 두 개를 어뢰로 맞히고 비켜나세요!",
              "船を荷物ごと沈没地点にしずめよう。船をささえる機雷二つを魚雷でこわしたら、すぐにはなれよう！",
              "أغرق السفينة بحمولتها فوق موقع الحطام: اضرب اللغمين اللذين يمسكانها بالطوربيد، ثم ابتعد!",
              "Coule le navire et sa cargaison sur le site de l'épave : torpille les deux mines qui le retiennent, puis écarte-toi !",
              "Affonda la nave con il carico sul sito del relitto: silura le due mine che la reggono, poi levati di mezzo!",
              "让船带着货物沉到沉船点：用鱼雷炸掉托着它的两颗水雷，然后赶快躲开！",
              "Sænk skibet med lasten ned på vragpladsen: torpedér de to miner, der holder det oppe, og kom væk!"],
    "texts": {"move": ["The cargo rests on the wreck site!", "माल मलबे की जगह पर पहुँच गया!", "A carga está no local do naufrágio!",
                       "¡La carga está en el lugar del naufragio!", "Die Ladung liegt an der Wrackstelle!",
                       "Muatannya sudah di lokasi bangkai!", "The cargo is down on the wreck site!", "Груз лёг на место крушения!",
                       "화물이 난파 지점에 내려앉았어요!", "荷物が沈没地点に着いた！", "الحمولة في موقع الحطام!",
                       "La cargaison repose sur le site de l'épave !", "Il carico è sul sito del relitto!", "货物沉到沉船点了！",
                       "Lasten ligger på vragpladsen!"]},
}


# Two warriors guard the pass to the flag; only the tank's shells bring them down, three each.
LEVELS[101] = {
    "world": "snow",
    "camera": (-4, 26),
    "arrow": "right",
    "hint": "battleTank",
    "ground": walls([(-14, GROUND_Y), (40, GROUND_Y)]),
    "vehicles": [vehicle("CrawlerTank", "Tank", -2, detector=True)],
    "objects": [walker("WarriorA", 12, left=-1, right=2, size=1.5), walker("WarriorB", 22, left=-2, right=2, size=1.5),
                flag("PassFlag", 33),
                *pines((-9, 1.2), (7, 0.8), (17, 1.1), (30, 1.3)), *boulders((4, 0.9), (26, 0.7))],
    "goals": [("vehicle", "Tank/Hull/VehicleDetector")],
    "intro": ["Two snow warriors guard the pass! Raise the tank's cannon, bring both down, then drive on to the flag.",
              "दो बर्फ़ीले योद्धा दर्रे की रखवाली कर रहे हैं! टैंक की तोप उठाइए, दोनों को गिराइए, फिर झंडे तक जाइए।",
              "Dois guerreiros da neve guardam a passagem! Levante o canhão do tanque, derrube os dois e siga até a bandeira.",
              "¡Dos guerreros de la nieve vigilan el paso! Levanta el cañón del tanque, derríbalos y sigue hasta la bandera.",
              "Zwei Schneekrieger bewachen den Pass! Heb die Kanone des Panzers, schalte beide aus und fahr dann zur Flagge.",
              "Dua prajurit salju menjaga celah! Angkat meriam tank, jatuhkan keduanya, lalu lanjut ke bendera.",
              "Two snow warriors are guarding the pass! Raise the tank's cannon, take both down, then drive on to the flag.",
              "Два снежных воина стерегут перевал! Подними пушку танка, срази обоих и езжай к флажку.",
              "눈의 전사 두 명이 고개를 지키고 있어요! 탱크 포신을 올려 둘 다 쓰러뜨리고 깃발까지 가세요.",
              "雪の戦士が二人、峠を守っている！戦車の砲身を上げて二人とも倒し、旗まで進もう。",
              "محاربان من الثلج يحرسان الممرّ! ارفع مدفع الدبابة وأسقط الاثنين، ثم تابع إلى العلم.",
              "Deux guerriers des neiges gardent le col ! Lève le canon du char, abats-les tous les deux, puis file jusqu'au drapeau.",
              "Due guerrieri delle nevi sorvegliano il passo! Alza il cannone del carro, abbattili entrambi e vai alla bandiera.",
              "两个雪地战士守着山口！抬起坦克的炮管，把他们都打倒，再开到旗子处。",
              "To snekrigere vogter passet! Løft kampvognens kanon, få dem begge ned, og kør så hen til flaget."],
    "texts": {"vehicle": ["The pass is yours and you reached the flag!", "दर्रा आपका है और आप झंडे तक पहुँच गए!",
                          "A passagem é sua e você chegou à bandeira!", "¡El paso es tuyo y has llegado a la bandera!",
                          "Der Pass gehört dir und du bist an der Flagge!", "Celahnya sudah aman dan kamu sampai di bendera!",
                          "The pass is yours and you made it to the flag!", "Перевал твой, и ты у флажка!",
                          "고개를 지나 깃발에 도착했어요!", "峠をこえて、旗に着いた！", "الممرّ لك ووصلت إلى العلم!",
                          "Le col est à toi et tu as atteint le drapeau !", "Il passo è tuo e sei alla bandiera!",
                          "山口打通了，你到达了旗子处！", "Passet er dit, og du nåede flaget!"]},
}




# The submarine clears the way for the boat: two mines under the harbour, then the boat to the jetty,
# against the clock.
LEVELS[102] = {
    "world": "snow",
    "camera": (-2, 34, -1.2, 1.5),
    "arrow": "right",
    "hint": "mineBuster",
    "time": 90,
    "ground": deep_harbour(36, 52),
    "vehicles": [submarine("Submarine", 3, SUB_DEPTH), floating_boat("Boat", 5.5)],
    "objects": [submarine_sound(), *deep_sea(0, 36), sea_mine("MineA", 12, MINE_DEPTH), sea_mine("MineB", 22, MINE_DEPTH),
                flag("JettyFlag", 31, WATER_LINE - 0.7), jetty("Jetty", 33.5, WATER_LINE), harbour_light("QuayLight", 36.3),
                harbour_light("HomeLight", -0.3, colour="green"), *boulders((-5, 1.1), (40, 0.9), (46, 1.3), y=QUAY)],
    "goals": [("destroy", "MineA", "MineB"), ("vehicle", "Boat/Hull/VehicleDetector")],
    "intro": ["Mines in the harbour! Torpedo both with the submarine, then switch to the boat and sail it to the jetty.",
              "बंदरगाह में माइन! पनडुब्बी से दोनों पर टॉरपीडो दागिए, फिर नाव पर जाइए और उसे जेट्टी तक ले जाइए।",
              "Minas no porto! Torpedeie as duas com o submarino, depois passe para o barco e leve-o até o cais.",
              "¡Minas en el puerto! Torpedea las dos con el submarino, luego cambia a la lancha y llévala al embarcadero.",
              "Minen im Hafen! Torpediere beide mit dem U-Boot, wechsle dann zum Boot und fahr es zum Steg.",
              "Ada ranjau di pelabuhan! Torpedo keduanya dengan kapal selam, lalu pindah ke perahu dan bawa ke dermaga.",
              "Mines in the harbor! Torpedo both with the submarine, then switch to the boat and take it to the dock.",
              "В гавани мины! Торпедируй обе подлодкой, потом пересядь в лодку и веди её к причалу.",
              "항구에 기뢰가 있어요! 잠수함으로 둘 다 어뢰를 쏜 다음, 배로 바꿔 선착장까지 가세요.",
              "港に機雷がある！潜水艦で二つとも魚雷でこわしたら、ボートに乗りかえて桟橋まで行こう。",
              "ألغام في الميناء! اضرب الاثنين بطوربيد الغواصة، ثم انتقل إلى القارب وأوصله إلى الرصيف.",
              "Des mines dans le port ! Torpille-les toutes les deux avec le sous-marin, puis passe au bateau et mène-le au ponton.",
              "Mine nel porto! Silurale entrambe con il sottomarino, poi passa alla barca e portala al pontile.",
              "港口里有水雷！用潜艇的鱼雷把两颗都炸掉，再换到船上，把船开到码头。",
              "Miner i havnen! Torpedér dem begge med ubåden, skift så til båden, og sejl den til bådebroen."],
    "texts": {"destroy": ["The harbour is clear! Now bring the boat in.", "बंदरगाह साफ़ है! अब नाव को लाइए।",
                          "O porto está livre! Agora traga o barco.", "¡El puerto está despejado! Ahora trae la lancha.",
                          "Der Hafen ist frei! Jetzt bring das Boot herein.", "Pelabuhan sudah aman! Sekarang bawa perahunya masuk.",
                          "The harbor is clear! Now bring the boat in.", "Гавань чиста! Теперь веди лодку.",
                          "항구가 안전해졌어요! 이제 배를 데려오세요.", "港は安全になった！次はボートを入れよう。",
                          "الميناء آمن! أحضر القارب الآن.", "Le port est dégagé ! Amène maintenant le bateau.",
                          "Il porto è libero! Ora porta dentro la barca.", "港口安全了！现在把船开进来。",
                          "Havnen er ryddet! Sejl nu båden ind."]},
}

# Two machines in the snow yard: the excavator clears the barrels into the pit, then the crane sets
# the crate down on its outline further along.
LEVELS[103] = {
    "world": "snow",
    "camera": (-8, 24),
    "arrow": "right",
    "hint": "moveObject",
    "ground": walls([(-14, GROUND_Y), *pit(6.2, 4.0, 1.6), (32, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -8), vehicle("Crane", "Crane", 16)],
    "objects": [*barrels_to_pit(-8), *crate_to_load(16), *pines((-11, 1.2), (13, 0.9), (26, 1.3))],
    "goals": [("move", "BarrelA", "BarrelB"), ("arrange", "Crate")],
    "intro": ["Push both barrels into the pit with the excavator, then switch to the crane and set the crate on its outline.",
              "एक्सकेवेटर से दोनों बैरल गड्ढे में धकेलिए, फिर क्रेन पर जाइए और क्रेट को उसकी रूपरेखा पर रखिए।",
              "Empurre os dois barris para o buraco com a escavadeira, depois passe para o guindaste e ponha o caixote no contorno.",
              "Empuja los dos barriles al foso con la excavadora, luego cambia a la grúa y deja la caja sobre su silueta.",
              "Schieb beide Fässer mit dem Bagger in die Grube, wechsle dann zum Kran und setz die Kiste auf ihren Umriss.",
              "Dorong kedua tong ke lubang dengan ekskavator, lalu pindah ke derek dan letakkan peti di garis tepinya.",
              "Push both barrels into the pit with the excavator, then switch to the crane and set the crate on its outline.",
              "Столкни обе бочки в яму экскаватором, потом пересядь на кран и поставь ящик на контур.",
              "굴착기로 통 두 개를 구덩이에 밀어 넣고, 크레인으로 바꿔 상자를 윤곽선 위에 내려놓으세요.",
              "ショベルでたるを二つとも穴に押しこんだら、クレーンに乗りかえて木箱を枠の上に下ろそう。",
              "ادفع البرميلين إلى الحفرة بالحفّارة، ثم انتقل إلى الرافعة وضع الصندوق فوق إطاره.",
              "Pousse les deux barils dans la fosse avec la pelleteuse, puis passe à la grue et pose la caisse sur son contour.",
              "Spingi i due barili nella buca con l'escavatore, poi passa alla gru e posa la cassa sulla sua sagoma.",
              "先用挖掘机把两个油桶推进坑里，再换到起重机，把木箱放到它的轮廓上。",
              "Skub begge tønder ned i hullet med graveren, skift så til kranen, og sæt kassen på dens omrids."],
    "texts": {"move": ["The barrels are in! Now switch to the crane.", "बैरल अंदर हैं! अब क्रेन पर जाइए।",
                       "Os barris estão dentro! Agora passe para o guindaste.", "¡Los barriles están dentro! Ahora cambia a la grúa.",
                       "Die Fässer sind drin! Jetzt zum Kran wechseln.", "Tongnya sudah masuk! Sekarang pindah ke derek.",
                       "The barrels are in! Now switch to the crane.", "Бочки в яме! Теперь пересядь на кран.",
                       "통이 들어갔어요! 이제 크레인으로 바꾸세요.", "たるが入った！次はクレーンに乗りかえよう。",
                       "البراميل في الحفرة! انتقل الآن إلى الرافعة.", "Les barils sont dedans ! Passe maintenant à la grue.",
                       "I barili sono dentro! Ora passa alla gru.", "油桶进去了！现在换到起重机。",
                       "Tønderne er nede! Skift nu til kranen."]},
}

# A minefield: mines anchored low on the seabed stand in the submarine's way, so it rises over them
# and torpedoes the three floating above.
LEVELS[104] = {
    "world": "snow",
    "camera": (-2, 42, -2.2, 1.5),
    "arrow": "right",
    "hint": "mineBuster",
    "ground": deep_harbour(44, 56),
    "vehicles": [submarine("Submarine", 3, SUB_DEPTH)],
    "objects": [submarine_sound(), *deep_sea(0, 44),
                *(sea_mine(f"Anchored{i}", x, DEEP_BED + 0.6) for i, x in enumerate((9, 17, 25, 33, 39))),
                sea_mine("MineA", 13, -2.2), sea_mine("MineB", 21, -2.2), sea_mine("MineC", 29, -2.2),
                harbour_light("QuayLight", 44.3), harbour_light("HomeLight", -0.3, colour="green"),
                *boulders((-5, 1.1), (48, 0.9), (53, 1.2), y=QUAY)],
    "goals": [("destroy", "MineA", "MineB", "MineC")],
    "intro": ["A minefield! Rise over the mines on the seabed and torpedo the three floating above. Touch none!",
              "माइनों का मैदान! तल की माइनों के ऊपर से निकलिए और ऊपर तैरती तीन माइनों पर टॉरपीडो दागिए। किसी को छूना नहीं!",
              "Um campo minado! Suba por cima das minas do fundo e torpedeie as três que flutuam acima. Não toque em nenhuma!",
              "¡Un campo de minas! Sube por encima de las minas del fondo y torpedea las tres que flotan arriba. ¡No toques ninguna!",
              "Ein Minenfeld! Steig über die Minen am Grund und torpediere die drei, die darüber schweben. Berühr keine!",
              "Ladang ranjau! Naik melewati ranjau di dasar laut dan torpedo tiga ranjau yang mengapung di atas. Jangan sentuh satu pun!",
              "A minefield! Rise over the mines on the seabed and torpedo the three floating above. Don't touch any!",
              "Минное поле! Поднимись над минами у дна и торпедируй три мины, плавающие выше. Ни одной не касайся!",
              "기뢰밭이에요! 바닥의 기뢰 위로 올라가서 위에 떠 있는 세 개를 어뢰로 맞히세요. 하나도 닿으면 안 돼요!",
              "機雷原だ！海底の機雷の上を通り、上にういている三つを魚雷でこわそう。どれにもさわらないで！",
              "حقل ألغام! ارتفع فوق ألغام القاع واضرب بالطوربيد الألغام الثلاثة الطافية فوقها. لا تلمس أيًّا منها!",
              "Un champ de mines ! Passe au-dessus des mines du fond et torpille les trois qui flottent au-dessus. N'en touche aucune !",
              "Un campo minato! Sali sopra le mine sul fondo e silura le tre che galleggiano sopra. Non toccarne nessuna!",
              "雷区！从海底水雷上方开过去，用鱼雷炸掉上面漂着的三颗。一颗都别碰！",
              "Et minefelt! Stig op over minerne på havbunden, og torpedér de tre, der svæver ovenover. Rør ingen af dem!"],
    "texts": {"destroy": ["The minefield is clear!", "माइनों का मैदान साफ़ है!", "O campo minado está limpo!",
                          "¡El campo de minas está despejado!", "Das Minenfeld ist geräumt!", "Ladang ranjau sudah bersih!",
                          "The minefield is clear!", "Минное поле расчищено!", "기뢰밭을 치웠어요!", "機雷原が片づいた！",
                          "حقل الألغام نظيف!", "Le champ de mines est dégagé !", "Il campo minato è sgombro!",
                          "雷区清理干净了！", "Minefeltet er ryddet!"]},
}

# The finale: clear the harbour of its sea mines with the submarine's torpedoes, bring the boat in
# to the jetty, then on the far quay set the crane's crate down and push the excavator's barrels
# into the pit, all against the clock.
LEVELS[105] = {
    "world": "snow",
    "camera": (-2, 70, -1.2, 1.5),
    "arrow": "right",
    "hint": "mineBuster",
    "time": 90,
    "ground": deep_harbour(36, 80, raised(pit(62.2, 4.0, 1.6), QUAY - GROUND_Y)),
    "vehicles": [submarine("Submarine", 3, SUB_DEPTH), floating_boat("Boat", 5.5),
                 vehicle("Crane", "Crane", 39, QUAY), vehicle("WheeledExcavator", "Excavator", 48, QUAY)],
    "objects": [submarine_sound(), *deep_sea(0, 36), sea_mine("MineA", 12, MINE_DEPTH), sea_mine("MineB", 20, MINE_DEPTH),
                sea_mine("MineC", 27, MINE_DEPTH),
                sea_mine("LowMine", 16, DEEP_BED + 0.6), flag("JettyFlag", 31, WATER_LINE - 0.7), jetty("Jetty", 33.5, WATER_LINE),
                *crate_to_load(39, QUAY), *barrels_to_pit(48, QUAY), harbour_light("QuayLight", 36.3),
                harbour_light("HomeLight", -0.3, colour="green"), *boulders((-5, 1.1), (52, 0.9), (71, 1.3), y=QUAY)],
    "goals": [("destroy", "MineA", "MineB", "MineC"), ("vehicle", "Boat/Hull/VehicleDetector"), ("arrange", "Crate"),
              ("move", "BarrelA", "BarrelB")],
    "intro": ["Last job! Torpedo the three sea mines, sail the boat to the jetty, load the crate with the crane and push the barrels into the pit.",
              "आख़िरी काम! तीनों समुद्री माइनों पर टॉरपीडो दागिए, नाव को जेट्टी तक ले जाइए, क्रेन से क्रेट रखिए और बैरल गड्ढे में धकेलिए।",
              "Último trabalho! Torpedeie as três minas, leve o barco até o cais, ponha o caixote com o guindaste e empurre os barris para o buraco.",
              "¡Último trabajo! Torpedea las tres minas, lleva la lancha al embarcadero, coloca la caja con la grúa y empuja los barriles al foso.",
              "Letzter Auftrag! Torpediere die drei Seeminen, fahr das Boot zum Steg, setz die Kiste mit dem Kran ab und schieb die Fässer in die Grube.",
              "Tugas terakhir! Torpedo tiga ranjau laut, bawa perahu ke dermaga, letakkan peti dengan derek, lalu dorong tong ke lubang.",
              "Final job! Torpedo the three sea mines, take the boat to the dock, load the crate with the crane and push the barrels into the pit.",
              "Последнее задание! Торпедируй три мины, приведи лодку к причалу, поставь ящик краном и столкни бочки в яму.",
              "마지막 일이에요! 기뢰 세 개를 어뢰로 없애고, 배를 선착장에 대고, 크레인으로 상자를 놓고, 통을 구덩이에 밀어 넣으세요.",
              "最後の仕事だ！機雷三つを魚雷でこわし、ボートを桟橋に着け、クレーンで木箱を置き、たるを穴に押しこもう。",
              "آخر مهمة! فجّر الألغام الثلاثة بالطوربيد، وأوصل القارب إلى الرصيف، وحمّل الصندوق بالرافعة، وادفع البراميل إلى الحفرة.",
              "Dernière mission ! Torpille les trois mines, amène le bateau au ponton, pose la caisse avec la grue et pousse les barils dans la fosse.",
              "Ultimo lavoro! Silura le tre mine, porta la barca al pontile, posa la cassa con la gru e spingi i barili nella buca.",
              "最后的任务！用鱼雷炸掉三颗水雷，把船开到码头，用起重机放好木箱，再把油桶推进坑里。",
              "Sidste opgave! Torpedér de tre søminer, sejl båden til bådebroen, sæt kassen med kranen, og skub tønderne ned i hullet."],
    "texts": {"destroy": ["The harbour is clear! Now bring the boat in.", "बंदरगाह साफ़ है! अब नाव को लाइए।",
                          "O porto está livre! Agora traga o barco.", "¡El puerto está despejado! Ahora trae la lancha.",
                          "Der Hafen ist frei! Jetzt bring das Boot herein.", "Pelabuhan sudah aman! Sekarang bawa perahunya masuk.",
                          "The harbor is clear! Now bring the boat in.", "Гавань чиста! Теперь веди лодку.",
                          "항구가 안전해졌어요! 이제 배를 데려오세요.", "港は安全になった！次はボートを入れよう。",
                          "الميناء آمن! أحضر القارب الآن.", "Le port est dégagé ! Amène maintenant le bateau.",
                          "Il porto è libero! Ora porta dentro la barca.", "港口安全了！现在把船开进来。",
                          "Havnen er ryddet! Sejl nu båden ind."],
              "vehicle": ["The boat is in! Now the crane on the far quay.", "नाव पहुँच गई! अब उस पार के घाट पर क्रेन।",
                          "O barco chegou! Agora o guindaste no outro cais.", "¡La lancha ha llegado! Ahora la grúa del otro muelle.",
                          "Das Boot ist da! Jetzt der Kran am anderen Kai.", "Perahu sudah sampai! Sekarang derek di dermaga seberang.",
                          "The boat is in! Now the crane on the far dock.", "Лодка у причала! Теперь кран на том берегу.",
                          "배가 도착했어요! 이제 건너편 부두의 크레인이에요.", "ボートが着いた！次は向こう岸のクレーンだ。",
                          "وصل القارب! والآن الرافعة على الرصيف المقابل.", "Le bateau est arrivé ! Maintenant, la grue sur l'autre quai.",
                          "La barca è arrivata! Ora la gru sull'altra banchina.", "船到了！接下来是对岸码头的起重机。",
                          "Båden er inde! Nu kranen på den anden kaj."],
              "arrange": ["The crate is loaded! Last, the barrels.", "क्रेट रख दिया! आख़िर में बैरल।",
                          "O caixote está no lugar! Por fim, os barris.", "¡La caja está en su sitio! Por último, los barriles.",
                          "Die Kiste steht! Zum Schluss die Fässer.", "Petinya sudah di tempat! Terakhir, tong-tongnya.",
                          "The crate is loaded! Last up, the barrels.", "Ящик на месте! Осталось столкнуть бочки.",
                          "상자를 놓았어요! 마지막으로 통이에요.", "木箱を置いた！最後はたるだ。",
                          "الصندوق في مكانه! وأخيرًا البراميل.", "La caisse est en place ! Il reste les barils.",
                          "La cassa è a posto! Per finire, i barili.", "木箱放好了！最后是油桶。",
                          "Kassen er på plads! Til sidst tønderne."]},
}
