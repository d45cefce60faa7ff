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


def sea_mine(name, x, y, bob=0.15):
    """A moored mine; it bobs a little less than the template's so that a submarine passing below
    keeps its distance."""
    return instance("SeaMine", name, x, y, overrides={".": {"components": {"SeaMineFloat": {"bobAmplitude": bob}}}})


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
                          "children": [sea_mine(f"Mooring{i + 1}", dx, -1.75, bob=0.1) for i, dx in enumerate(moorings)]}]}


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
    "intro": ["Steer the submarine with the arrows: up over the rocky ridge and down to the flag on the seabed.",
              "तीरों से पनडुब्बी चलाइए: ऊपर उठकर चट्टानी टीले के पार और फिर नीचे तल पर लगे झंडे तक।",
              "Guie o submarino com as setas: suba por cima da crista de rochas e desça até a bandeira no fundo.",
              "Dirige el submarino con las flechas: sube por encima de las rocas y baja hasta la bandera del fondo.",
              "Steuere das U-Boot mit den Pfeilen: hoch über den Felsrücken und hinunter zur Flagge am Meeresgrund.",
              "Kemudikan kapal selam dengan tombol panah: naik melewati punggung batu, lalu turun ke bendera di dasar laut.",
              "Steer the sub with the arrows: up over the rocky ridge and down to the flag on the ocean floor.",
              "Управляй подлодкой стрелками: поднимись над каменной грядой и опустись к флажку на дне.",
              "화살표로 잠수함을 조종하세요. 바위 언덕을 넘어 바닥의 깃발까지 내려가세요.",
              "矢印で潜水艦を動かそう。岩の尾根を越えて、海の底の旗まで下りよう。",
              "وجّه الغواصة بالأسهم: اصعد فوق الصخور ثم انزل إلى العلم في قاع البحر.",
              "Pilote le sous-marin avec les flèches : monte par-dessus les rochers et descends jusqu'au drapeau au fond.",
              "Guida il sottomarino con le frecce: sali sopra la cresta rocciosa e scendi alla bandiera sul fondale.",
              "用箭头驾驶潜艇：升过礁石，再下潜到海底的旗子那里。",
              "Styr ubåden med pilene: op over klipperyggen og ned til flaget på havbunden."],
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
    "intro": ["Three sea mines float above you. Stop right under each one and fire a torpedo up with the action button.",
              "आपके ऊपर तीन समुद्री सुरंगें तैर रही हैं। हर एक के ठीक नीचे रुकिए और एक्शन बटन से ऊपर टॉरपीडो दागिए।",
              "Três minas flutuam acima de você. Pare bem embaixo de cada uma e dispare um torpedo para cima com o botão de ação.",
              "Tres minas flotan sobre ti. Para justo debajo de cada una y dispara un torpedo hacia arriba con el botón de acción.",
              "Über dir schweben drei Seeminen. Halte genau unter jeder an und schieße mit der Aktionstaste einen Torpedo nach oben.",
              "Tiga ranjau laut melayang di atasmu. Berhentilah tepat di bawah masing-masing dan tembakkan torpedo ke atas dengan tombol aksi.",
              "Three sea mines are floating above you. Stop right under each one and fire a torpedo up with the action button.",
              "Над тобой плавают три морские мины. Остановись прямо под каждой и выпусти торпеду вверх кнопкой действия.",
              "머리 위에 기뢰 세 개가 떠 있어요. 각각 바로 밑에 멈춰서 액션 버튼으로 어뢰를 위로 쏘세요.",
              "頭の上に機雷が三つ浮かんでいる。それぞれの真下で止まり、アクションボタンで魚雷を上に撃とう。",
              "ثلاثة ألغام بحرية تطفو فوقك. توقّف تحت كل واحد منها تمامًا وأطلق طوربيدًا إلى الأعلى بزر الحركة.",
              "Trois mines flottent au-dessus de toi. Arrête-toi juste en dessous de chacune et tire une torpille vers le haut avec le bouton d'action.",
              "Tre mine galleggiano sopra di te. Fermati proprio sotto ognuna e lancia un siluro verso l'alto con il pulsante azione.",
              "头顶漂着三颗水雷。在每颗正下方停下，用动作按钮向上发射鱼雷。",
              "Tre søminer svæver over dig. Stop lige under hver af dem, og skyd en torpedo op med handlingsknappen."],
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
    "intro": ["Sea mines guard the passes over the ridges, and touching one is the end. Fire a torpedo up from below to clear each, then go on to the flag.",
              "टीलों के ऊपर के रास्तों पर समुद्री सुरंगें हैं, और छूते ही खेल खत्म। हर एक को नीचे से टॉरपीडो मारकर हटाइए, फिर झंडे तक जाइए।",
              "Minas guardam as passagens sobre as cristas, e tocar numa é o fim. Dispare um torpedo de baixo para limpar cada uma e siga até a bandeira.",
              "Hay minas en los pasos sobre las crestas, y tocar una es el final. Dispara un torpedo desde abajo para quitar cada una y sigue hasta la bandera.",
              "Seeminen versperren die Durchfahrten über den Felsrücken, und eine Berührung ist das Ende. Räume jede mit einem Torpedo von unten und fahre weiter zur Flagge.",
              "Ranjau laut menjaga celah di atas punggung batu, dan menyentuhnya berarti tamat. Tembak masing-masing dengan torpedo dari bawah, lalu lanjut ke bendera.",
              "Sea mines guard the gaps over the ridges, and touching one is game over. Fire a torpedo up from below to clear each, then head to the flag.",
              "Мины стерегут проходы над грядами, и касаться их нельзя. Убери каждую торпедой снизу и плыви к флажку.",
              "언덕 위 통로를 기뢰가 막고 있고, 닿으면 끝이에요. 아래에서 어뢰를 쏴서 하나씩 치우고 깃발로 가세요.",
              "尾根の上の通り道を機雷がふさいでいる。ふれたら終わり。下から魚雷を撃って片づけ、旗まで進もう。",
              "الألغام تسدّ الممرات فوق الصخور، ولمسها يعني النهاية. أزل كل لغم بطوربيد من الأسفل ثم تابع إلى العلم.",
              "Des mines gardent les passages au-dessus des crêtes, et en toucher une, c'est la fin. Tire une torpille d'en dessous pour chacune, puis file au drapeau.",
              "Le mine sorvegliano i passaggi sopra le creste, e toccarne una è la fine. Eliminale con un siluro da sotto e prosegui fino alla bandiera.",
              "水雷挡住了礁脊上方的通道，碰到就完了。从下方发射鱼雷逐个清除，然后前往旗子。",
              "Søminer spærrer passagerne over klipperne, og rører du én, er det slut. Skyd hver af dem væk nedefra, og sejl så til flaget."],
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
    "intro": ["Over the snowy bank and onto the frozen pond: on the ice the wheels barely grip, so let go early and slide to the flag.",
              "बर्फ़ीले टीले के पार जमे तालाब पर जाइए: बर्फ़ पर पहिए मुश्किल से पकड़ते हैं, इसलिए जल्दी छोड़िए और फिसलकर झंडे तक पहुँचिए।",
              "Passe o monte de neve e entre no lago gelado: no gelo as rodas quase não aderem, então solte cedo e deslize até a bandeira.",
              "Cruza el montículo de nieve y entra en el estanque helado: en el hielo las ruedas apenas agarran, así que suelta pronto y deslízate hasta la bandera.",
              "Über den Schneehügel und auf den zugefrorenen Teich: Auf dem Eis greifen die Räder kaum, also lass früh los und rutsche zur Flagge.",
              "Lewati gundukan salju dan masuk ke kolam beku: di atas es roda hampir tak mencengkeram, jadi lepaskan lebih awal dan meluncurlah ke bendera.",
              "Over the snowbank and onto the frozen pond: the wheels barely grip on ice, so let go early and slide to the flag.",
              "Через сугроб на замёрзший пруд: на льду колёса почти не держат, так что отпусти заранее и докатись до флажка.",
              "눈 언덕을 넘어 얼어붙은 연못으로 가세요. 얼음 위에서는 바퀴가 잘 안 붙으니 일찍 손을 떼고 깃발까지 미끄러지세요.",
              "雪の土手を越えて凍った池へ。氷の上ではタイヤがほとんど効かないので、早めに離して旗まですべろう。",
              "اعبر كومة الثلج إلى البركة المتجمدة: العجلات بالكاد تتماسك على الجليد، فاترك الزر مبكرًا وانزلق إلى العلم.",
              "Passe la butte de neige et avance sur l'étang gelé : sur la glace, les roues n'accrochent presque pas, alors lâche tôt et glisse jusqu'au drapeau.",
              "Supera il cumulo di neve e vai sullo stagno ghiacciato: sul ghiaccio le ruote fanno poca presa, quindi lascia presto e scivola fino alla bandiera.",
              "翻过雪堆，开上结冰的池塘：冰上轮子几乎抓不住地，所以早点松手，滑到旗子那里。",
              "Over snedriven og ud på den frosne dam: på isen griber hjulene næsten ikke, så slip i god tid og glid hen til flaget."],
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
    "intro": ["Even in the snow things burn! Put out the fire by the cabin, then drive on to the burning tree.",
              "बर्फ़ में भी आग लग जाती है! झोंपड़ी के पास की आग बुझाइए, फिर आगे जलते पेड़ तक जाइए।",
              "Até na neve as coisas pegam fogo! Apague o incêndio perto da cabana e depois siga até a árvore em chamas.",
              "¡Incluso en la nieve hay fuego! Apaga el fuego junto a la cabaña y luego sigue hasta el árbol en llamas.",
              "Selbst im Schnee brennt es! Lösche das Feuer an der Hütte und fahre dann weiter zum brennenden Baum.",
              "Di salju pun bisa terjadi kebakaran! Padamkan api di dekat pondok, lalu maju ke pohon yang terbakar.",
              "Even in the snow, things catch fire! Put out the fire by the cabin, then drive on to the burning tree.",
              "Даже в снегу бывает пожар! Потуши огонь у хижины, потом езжай к горящему дереву.",
              "눈 속에서도 불이 나요! 오두막 옆 불을 끄고 불타는 나무로 가세요.",
              "雪の中でも火事は起きる！小屋のそばの火を消して、燃えている木まで進もう。",
              "حتى في الثلج تشتعل النار! أطفئ النار قرب الكوخ ثم تابع إلى الشجرة المشتعلة.",
              "Même dans la neige, ça brûle ! Éteins le feu près du chalet, puis avance jusqu'à l'arbre en flammes.",
              "Anche nella neve si accende il fuoco! Spegni l'incendio vicino alla baita, poi prosegui fino all'albero in fiamme.",
              "雪地里也会着火！先扑灭小屋旁的火，再开到燃烧的树那里。",
              "Selv i sneen kan det brænde! Sluk ilden ved hytten, og kør så videre til det brændende træ."],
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
    "intro": ["An old wreck blocks the way to the jetty. Torpedo the two mines it is moored to and it sinks; then switch to the boat and sail to the flag.",
              "एक पुराना जहाज़ जेट्टी का रास्ता रोके है। जिन दो सुरंगों से वह बँधा है उन्हें टॉरपीडो से उड़ाइए, वह डूब जाएगा; फिर नाव पर जाइए और झंडे तक चलाइए।",
              "Um navio velho bloqueia o caminho do cais. Torpedeie as duas minas que o prendem e ele afunda; depois troque para o barco e vá até a bandeira.",
              "Un viejo barco bloquea el paso al embarcadero. Torpedea las dos minas que lo amarran y se hundirá; luego cambia a la lancha y navega hasta la bandera.",
              "Ein altes Wrack versperrt den Weg zum Steg. Torpediere die zwei Minen, an denen es festgemacht ist, dann sinkt es; wechsle danach zum Boot und fahre zur Flagge.",
              "Kapal tua menghalangi jalan ke dermaga. Torpedo dua ranjau yang menambatnya dan kapal itu tenggelam; lalu pindah ke perahu dan berlayar ke bendera.",
              "An old wreck is blocking the way to the dock. Torpedo the two mines it's moored to and it sinks; then switch to the boat and head for the flag.",
              "Старое судно загораживает путь к причалу. Взорви торпедами две мины, к которым оно пришвартовано, и оно утонет; потом пересядь в лодку и плыви к флажку.",
              "낡은 난파선이 부두로 가는 길을 막고 있어요. 배를 묶어 둔 기뢰 두 개를 어뢰로 터뜨리면 가라앉아요. 그다음 보트로 바꿔 깃발까지 가세요.",
              "古い難破船が桟橋への道をふさいでいる。船をつなぎとめている機雷二つを魚雷で壊すと沈む。それからボートに替えて旗まで進もう。",
              "سفينة قديمة تسدّ الطريق إلى الرصيف. اضرب بالطوربيد اللغمين المربوطة بهما فتغرق، ثم انتقل إلى القارب وأبحر إلى العلم.",
              "Une vieille épave bloque l'accès au ponton. Torpille les deux mines qui l'amarrent et elle coulera ; passe ensuite au bateau et file au drapeau.",
              "Un vecchio relitto blocca la strada per il pontile. Silura le due mine a cui è ormeggiato e affonderà; poi passa alla barca e vai alla bandiera.",
              "一艘旧船挡住了去码头的路。用鱼雷炸掉拴住它的两颗水雷，它就会沉下去；然后换成小船开到旗子那里。",
              "Et gammelt vrag spærrer vejen til broen. Torpedér de to miner, det er fortøjet til, så synker det; skift så til båden, og sejl hen til flaget."],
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
    "intro": ["Clear the harbour: torpedo the three mines near the surface. Keep well clear of the one moored low on the seabed.",
              "बंदरगाह साफ़ कीजिए: सतह के पास की तीन सुरंगों को टॉरपीडो से उड़ाइए। तल के पास बँधी सुरंग से दूर रहिए।",
              "Limpe o porto: torpedeie as três minas perto da superfície. Fique longe da que está presa lá embaixo, perto do fundo.",
              "Limpia el puerto: torpedea las tres minas cerca de la superficie. Mantente lejos de la que está amarrada junto al fondo.",
              "Räume den Hafen: Torpediere die drei Minen nahe der Oberfläche. Halte Abstand zu der, die tief am Grund verankert ist.",
              "Bersihkan pelabuhan: torpedo tiga ranjau di dekat permukaan. Jauhi ranjau yang tertambat rendah di dasar laut.",
              "Clear the harbor: torpedo the three mines near the surface. Stay well away from the one moored low on the sea floor.",
              "Очисти гавань: взорви торпедами три мины у поверхности. Держись подальше от той, что стоит низко у дна.",
              "항구를 치우세요. 수면 가까이 있는 기뢰 세 개를 어뢰로 터뜨리고, 바닥 가까이 묶인 기뢰는 피하세요.",
              "港をきれいにしよう。水面近くの機雷三つを魚雷で壊そう。海底近くにつながれた機雷には近づかないで。",
              "نظّف الميناء: اضرب بالطوربيد الألغام الثلاثة قرب السطح، وابتعد عن اللغم المربوط قرب القاع.",
              "Nettoie le port : torpille les trois mines près de la surface. Reste loin de celle amarrée tout près du fond.",
              "Ripulisci il porto: silura le tre mine vicino alla superficie. Stai lontano da quella ormeggiata in basso sul fondale.",
              "清理港口：用鱼雷炸掉水面附近的三颗水雷。离海底附近那颗拴着的水雷远一点。",
              "Ryd havnen: torpedér de tre miner nær overfladen. Hold god afstand til den, der er fortøjet lavt ved bunden."],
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
    "intro": ["Three mines float in the boat's way. Clear them with the submarine's torpedoes, then switch to the boat and reach the jetty before the time runs out.",
              "नाव के रास्ते में तीन सुरंगें तैर रही हैं। पनडुब्बी के टॉरपीडो से उन्हें हटाइए, फिर नाव पर जाइए और समय खत्म होने से पहले जेट्टी पहुँचिए।",
              "Três minas flutuam no caminho do barco. Limpe-as com os torpedos do submarino, depois troque para o barco e chegue ao cais antes que o tempo acabe.",
              "Tres minas flotan en el camino de la lancha. Quítalas con los torpedos del submarino, luego cambia a la lancha y llega al embarcadero antes de que se acabe el tiempo.",
              "Drei Minen treiben im Weg des Boots. Räume sie mit den Torpedos des U-Boots, wechsle dann zum Boot und erreiche den Steg, bevor die Zeit abläuft.",
              "Tiga ranjau mengapung di jalur perahu. Singkirkan dengan torpedo kapal selam, lalu pindah ke perahu dan capai dermaga sebelum waktu habis.",
              "Three mines are floating in the boat's path. Clear them with the sub's torpedoes, then switch to the boat and reach the dock before time runs out.",
              "На пути лодки плавают три мины. Убери их торпедами подлодки, потом пересядь в лодку и доберись до причала, пока не вышло время.",
              "보트가 갈 길에 기뢰 세 개가 떠 있어요. 잠수함 어뢰로 치운 뒤 보트로 바꿔 시간 안에 부두에 도착하세요.",
              "ボートの行く手に機雷が三つ浮かんでいる。潜水艦の魚雷で片づけたらボートに替えて、時間内に桟橋に着こう。",
              "ثلاثة ألغام تطفو في طريق القارب. أزلها بطوربيدات الغواصة، ثم انتقل إلى القارب وبلغ الرصيف قبل نفاد الوقت.",
              "Trois mines flottent sur la route du bateau. Élimine-les avec les torpilles du sous-marin, puis passe au bateau et atteins le ponton avant la fin du temps.",
              "Tre mine galleggiano sulla rotta della barca. Eliminale con i siluri del sottomarino, poi passa alla barca e raggiungi il pontile prima che scada il tempo.",
              "小船的航线上漂着三颗水雷。用潜艇的鱼雷清除它们，然后换成小船，在时间用完前到达码头。",
              "Tre miner flyder i bådens vej. Ryd dem med ubådens torpedoer, skift så til båden, og nå broen, før tiden løber ud."],
    "texts": {**MINE_TEXTS, **BOAT_FLAG},
}


# The hint window's page of each level: the page for what its first goal asks.
for _number, _hint in {91: "mineBuster", 92: "mineBuster", 93: "mineBuster", 94: "mineBuster", 95: "moveObject",
                       96: "mineBuster", 97: "fireTruck", 98: "mineBuster"}.items():
    LEVELS[_number]["hint"] = _hint



# ---- levels 99 to 105 ----
