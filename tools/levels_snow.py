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
