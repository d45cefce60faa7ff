"""The desert, levels 76 to 90: the tank's cannon, missiles, enemies, crackers, the sea of sand and
mist, one at a time, then combined (docs/levels.md)."""

LEVELS = {}


# ---- levels 76 to 83 ----


# ---- levels 84 to 90 ----

from levelgen import DETECTOR_PART, GROUND_Y, VEHICLE_LIFT, flag, instance, mist, pit_zone, rock, sprite, vehicle, walls
from levels_jungle import walker

VEHICLE_LIFT.setdefault("CrawlerTank", 1.05)
# The tank's "Body" is its turret and barrel; the hull is what reaches a flag.
DETECTOR_PART.setdefault("CrawlerTank", "Hull")


def fragile(name, x, y=GROUND_Y, lift=False):
    """A crate of glass that breaks, and fails the level, when it is knocked hard; `lift` lets the
    crane's hook take it."""
    o = instance("FragileGoods", name, x, y + 0.5)
    if lift:
        o["tag"] = "LiftObject"
    return o


def fragile_outline(name, x, y=GROUND_Y):
    """The outline a crate of glass is set down on."""
    return instance("MissionCrateOutline", name, x, y + 0.5, scale=[0.85, 0.85],
                    overrides={".": {"components": {"LevelObjects": {"levelObject": "WoodenPackage"}}}})


def cracker(name, x, y=GROUND_Y):
    """A stick of firecrackers on the sand: a knock from a vehicle, its load or a shell sets it off
    and ends the level."""
    return {**instance("Cracker", name, x, y + 0.4),
            "layer": "MissionObject",
            "components": [{"type": "LevelObjects", "levelObject": "Dynamite", "levelObjectType": "actuallevelObject"},
                           {"type": "impact"}],
            "children": [{"template": "Explosion", "name": "ObjectExplosion", "active": False}]}


def tank(name, x, y=GROUND_Y, **kw):
    return vehicle("CrawlerTank", name, x, y, **kw)


def tufts(*places, y=GROUND_Y, first=0):
    """Dry grass tufts on sand at `y`, (x, size) each, numbered on from `first`."""
    return [sprite(f"Tuft {first + i}", "prop_spinifex", x, y, 3, scale=[size, size]) for i, (x, size) in enumerate(places)]


def oasis_palms(*places, y=GROUND_Y):
    return [sprite(f"Palm {i}", "prop_palm", x, y, 2, scale=[size, size]) for i, (x, size) in enumerate(places)]


# Two crates of glass in a row, pushed together a long way and stopped with both inside the zone.
LEVELS[84] = {
    "world": "desert",
    "camera": (-4, 22, 0.9, 4.5),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (23, GROUND_Y), (25, GROUND_Y + 0.3), (27, GROUND_Y + 0.9), (29, GROUND_Y + 1.2),
                     (32, GROUND_Y + 1.2)], right=5),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", 0)],
    "objects": [fragile("GlassA", 2.05), fragile("GlassB", 3.1), pit_zone("Zone", 18, GROUND_Y),
                rock("Rock", -9, size=1.1), *tufts((6, 0.9), (13, 1.1)),
                *tufts((30, 0.8), y=GROUND_Y + 1.2, first=2),
                *oasis_palms((-6, 1.2))],
    "goals": [("move", "GlassA", "GlassB")],
    "intro": ["Two crates of glass! Push them both into the yellow zone and stop in time. A hard knock breaks them.",
              "काँच के दो बक्से! दोनों को पीले क्षेत्र में धकेलिए और समय पर रुकिए। ज़ोर की टक्कर से वे टूट जाएँगे।",
              "Duas caixas de vidro! Empurre as duas até a zona amarela e pare a tempo. Uma batida forte as quebra.",
              "¡Dos cajas de cristal! Empuja las dos hasta la zona amarilla y frena a tiempo. Un golpe fuerte las rompe.",
              "Zwei Kisten voller Glas! Schiebe beide in die gelbe Zone und halte rechtzeitig an. Ein harter Stoß zerbricht sie.",
              "Dua peti kaca! Dorong keduanya ke zona kuning dan berhentilah tepat waktu. Benturan keras akan memecahkannya.",
              "Two crates of glass! Push them both into the yellow zone and stop in time. A hard bump will break them.",
              "Два ящика со стеклом! Затолкай оба в жёлтую зону и вовремя остановись. Сильный удар их разобьёт.",
              "유리 상자가 두 개예요! 둘 다 노란 구역에 밀어 넣고 제때 멈추세요. 세게 부딪히면 깨져요.",
              "ガラスの箱が二つ！両方とも黄色いゾーンへ押して、ちょうどよく止まろう。強くぶつけると割れるよ。",
              "صندوقان من الزجاج! ادفعهما معًا إلى المنطقة الصفراء وتوقّف في الوقت المناسب. الضربة القوية تكسرهما.",
              "Deux caisses de verre ! Pousse-les toutes les deux dans la zone jaune et arrête-toi à temps. Un choc fort les casse.",
              "Due casse di vetro! Spingile tutte e due nella zona gialla e fermati in tempo. Un colpo forte le rompe.",
              "两箱玻璃！把两箱都推进黄色区域，及时停下。撞得太重会碎。",
              "To kasser med glas! Skub dem begge ind i den gule zone, og stop i tide. Et hårdt stød knuser dem."],
    "texts": {"move": ["Not a scratch! Both crates are in.", "एक खरोंच भी नहीं! दोनों बक्से अंदर हैं।",
                       "Nem um arranhão! As duas caixas estão dentro.", "¡Ni un rasguño! Las dos cajas están dentro.",
                       "Kein Kratzer! Beide Kisten sind drin.", "Tanpa goresan! Kedua peti sudah masuk.",
                       "Not a scratch! Both crates are in.", "Ни царапины! Оба ящика на месте.",
                       "흠집 하나 없어요! 두 상자 모두 들어갔어요.", "傷ひとつない！箱は二つとも入った。",
                       "ولا خدش! الصندوقان في الداخل.", "Pas une égratignure ! Les deux caisses sont dedans.",
                       "Neanche un graffio! Tutte e due le casse sono dentro.", "毫发无损！两箱都送到了。",
                       "Ikke en skramme! Begge kasser er inde."]},
}

# A warrior paces between the tank and the glass: whichever machine is driven, he goes for it, so
# the tank brings him down before the excavator can fetch the crate.
LEVELS[85] = {
    "world": "desert",
    "camera": (-4, 32),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (42, GROUND_Y)]),
    "vehicles": [tank("Tank", -2), vehicle("WheeledExcavator", "Excavator", 17)],
    "objects": [walker("Walker", 10, left=-1, right=2, size=2), fragile("Glass", 19.05), pit_zone("Zone", 31, GROUND_Y),
                rock("RockA", -9, size=1.2), rock("RockB", 38, size=0.9), *tufts((4, 1.0), (25, 0.8), (35, 1.2)),
                *oasis_palms((-7, 1.3))],
    "goals": [("move", "Glass")],
    "intro": ["A desert warrior guards the glass. Bring him down with the tank's cannon, then switch to the excavator and push the crate into the zone.",
              "एक रेगिस्तानी योद्धा काँच की रखवाली कर रहा है। टैंक की तोप से उसे गिराइए, फिर खुदाई मशीन पर जाकर बक्से को क्षेत्र में धकेलिए।",
              "Um guerreiro do deserto vigia o vidro. Derrube-o com o canhão do tanque, depois troque para a escavadeira e empurre a caixa até a zona.",
              "Un guerrero del desierto vigila el cristal. Derríbalo con el cañón del tanque, luego cambia a la excavadora y empuja la caja hasta la zona.",
              "Ein Wüstenkrieger bewacht das Glas. Schalte ihn mit der Panzerkanone aus, wechsle dann zum Bagger und schiebe die Kiste in die Zone.",
              "Seorang prajurit gurun menjaga kaca. Jatuhkan dia dengan meriam tank, lalu ganti ke ekskavator dan dorong peti ke zona.",
              "A desert warrior is guarding the glass. Take him down with the tank's cannon, then switch to the excavator and push the crate into the zone.",
              "Воин пустыни охраняет стекло. Сбей его из танковой пушки, потом пересядь на экскаватор и затолкай ящик в зону.",
              "사막 전사가 유리를 지키고 있어요. 탱크 포로 쓰러뜨린 다음 굴착기로 바꿔 상자를 구역에 밀어 넣으세요.",
              "砂漠の戦士がガラスを守っている。戦車の大砲でたおしたら、ショベルに乗りかえて箱をゾーンへ押そう。",
              "محارب من الصحراء يحرس الزجاج. أسقطه بمدفع الدبابة، ثم انتقل إلى الحفّارة وادفع الصندوق إلى المنطقة.",
              "Un guerrier du désert garde le verre. Abats-le avec le canon du char, puis passe à la pelleteuse et pousse la caisse dans la zone.",
              "Un guerriero del deserto sorveglia il vetro. Abbattilo con il cannone del carro armato, poi passa all'escavatore e spingi la cassa nella zona.",
              "一名沙漠战士守着玻璃。用坦克炮把他打倒，再换挖掘机把箱子推进区域。",
              "En ørkenkriger vogter glasset. Skyd ham ned med kampvognens kanon, skift så til gravemaskinen, og skub kassen ind i zonen."],
}

# Mist rolls over the dunes: the warriors show only when the truck is near, so the missiles go out
# at short range.
LEVELS[86] = {
    "world": "desert",
    "weather": "Fog",
    "camera": (-4, 40),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (50, GROUND_Y)]),
    "vehicles": [vehicle("MissileTruck", "MissileTruck", -2, detector=True)],
    "objects": [walker("WalkerA", 12, left=-1, right=2, size=2), walker("WalkerB", 28, left=-1, right=2, size=2),
                flag("Flag", 42), mist("MistA", 8, 0, width=16), mist("MistB", 26, 0.5, width=18),
                rock("RockA", -9, size=1.1), rock("RockB", 46, size=1.2), *tufts((5, 0.9), (20, 1.1), (36, 0.8))],
    "goals": [("vehicle", "MissileTruck/Body/VehicleDetector")],
    "intro": ["Two warriors hide in the mist. Drive on slowly, fire missiles at each one you meet and reach the flag.",
              "धुंध में दो योद्धा छिपे हैं। धीरे-धीरे आगे बढ़िए, जो भी मिले उस पर मिसाइल दागिए और झंडे तक पहुँचिए।",
              "Dois guerreiros se escondem na névoa. Avance devagar, dispare mísseis em cada um que encontrar e chegue à bandeira.",
              "Dos guerreros se esconden en la niebla. Avanza despacio, dispara misiles a cada uno que encuentres y llega a la bandera.",
              "Zwei Krieger verstecken sich im Nebel. Fahr langsam weiter, feuere auf jeden, dem du begegnest, und erreiche die Flagge.",
              "Dua prajurit bersembunyi di dalam kabut. Maju pelan-pelan, tembakkan rudal ke setiap yang kamu temui, dan capai bendera.",
              "Two warriors are hiding in the mist. Drive on slowly, fire missiles at each one you meet and make it to the flag.",
              "В тумане прячутся два воина. Езжай медленно, стреляй ракетами в каждого, кого встретишь, и доберись до флажка.",
              "안개 속에 전사 두 명이 숨어 있어요. 천천히 나아가며 만나는 전사마다 미사일을 쏘고 깃발에 도착하세요.",
              "霧の中に戦士が二人かくれている。ゆっくり進み、出会うたびにミサイルを撃って旗まで行こう。",
              "محاربان يختبئان في الضباب. تقدّم ببطء، وأطلق الصواريخ على كل من تلقاه، ثم صِل إلى العلم.",
              "Deux guerriers se cachent dans la brume. Avance doucement, tire des missiles sur chacun que tu croises et rejoins le drapeau.",
              "Due guerrieri si nascondono nella nebbia. Avanza piano, lancia missili contro ognuno che incontri e raggiungi la bandiera.",
              "两名战士藏在雾里。慢慢往前开，遇到一个就发射导弹，最后开到旗子处。",
              "To krigere gemmer sig i tågen. Kør langsomt frem, skyd missiler mod hver, du møder, og nå flaget."],
}

# Dunes, one after the other: a warrior waits on the crest of the second, above the tank.
LEVELS[87] = {
    "world": "desert",
    "camera": (-4, 42, 0.9, 6),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (4, GROUND_Y), (9, GROUND_Y + 1.2), (13, GROUND_Y + 1.2), (18, GROUND_Y),
                     (22, GROUND_Y), (27, GROUND_Y + 1.6), (32, GROUND_Y + 1.6), (37, GROUND_Y), (56, GROUND_Y)],
                    right=5),
    "vehicles": [tank("Tank", -2, detector=True)],
    "objects": [walker("WalkerA", 11, left=-1, right=1, y=GROUND_Y + 1.2, size=2),
                walker("WalkerB", 29.5, left=-1, right=1.5, y=GROUND_Y + 1.6, size=2), flag("Flag", 44),
                rock("RockA", -9, size=1.2), rock("RockB", 50, size=1.0), *tufts((2, 0.9), (20, 1.1), (40, 0.8))],
    "goals": [("vehicle", "Tank/Hull/VehicleDetector")],
    "intro": ["Warriors stand on the dunes between the tank and the flag. Shell them from below, then roll over the sand to the flag.",
              "टैंक और झंडे के बीच टीलों पर योद्धा खड़े हैं। नीचे से उन पर गोले दागिए, फिर रेत पर से झंडे तक बढ़िए।",
              "Guerreiros estão nas dunas entre o tanque e a bandeira. Atire neles de baixo e depois atravesse a areia até a bandeira.",
              "Hay guerreros en las dunas entre el tanque y la bandera. Dispárales desde abajo y luego cruza la arena hasta la bandera.",
              "Auf den Dünen zwischen Panzer und Flagge stehen Krieger. Beschieß sie von unten und rolle dann über den Sand zur Flagge.",
              "Para prajurit berdiri di bukit pasir antara tank dan bendera. Tembak mereka dari bawah, lalu lintasi pasir ke bendera.",
              "Warriors stand on the dunes between the tank and the flag. Shell them from below, then roll across the sand to the flag.",
              "На барханах между танком и флажком стоят воины. Обстреляй их снизу и кати по песку к флажку.",
              "탱크와 깃발 사이의 모래 언덕에 전사들이 서 있어요. 아래에서 포를 쏜 다음 모래를 넘어 깃발까지 가세요.",
              "戦車と旗の間の砂丘に戦士が立っている。下から砲撃して、砂の上を旗まで進もう。",
              "يقف محاربون على الكثبان بين الدبابة والعلم. اقصفهم من الأسفل، ثم اعبر الرمال إلى العلم.",
              "Des guerriers se tiennent sur les dunes entre le char et le drapeau. Tire-leur dessus d'en bas, puis traverse le sable jusqu'au drapeau.",
              "Dei guerrieri stanno sulle dune tra il carro armato e la bandiera. Colpiscili dal basso, poi attraversa la sabbia fino alla bandiera.",
              "坦克和旗子之间的沙丘上站着战士。从下面开炮打他们，再越过沙地开到旗子处。",
              "Krigere står på klitterne mellem kampvognen og flaget. Skyd på dem nedefra, og rul så over sandet til flaget."],
}

# The crane's load swings over a stick of crackers to its outline, with more crackers just past it.
LEVELS[88] = {
    "world": "desert",
    "camera": (-4, 10),
    "ground": walls([(-14, GROUND_Y), (26, GROUND_Y)]),
    "vehicles": [vehicle("Crane", "Crane", 0)],
    "objects": [fragile("Glass", 2.76, lift=True), cracker("CrackerA", 3.85), fragile_outline("Outline", 4.6),
                cracker("CrackerB", 6.6), cracker("CrackerC", 7.1), rock("Rock", 11, size=0.8),
                *tufts((-5, 1.0), (9, 0.9), (15, 1.2)), *oasis_palms((-8, 1.3), (18, 1.1))],
    "goals": [("arrange", "Glass")],
    "intro": ["Lift the glass high over the crackers and set it down gently on its outline. Don't touch a cracker!",
              "काँच को पटाखों के ऊपर ऊँचा उठाइए और धीरे से उसकी रूपरेखा पर रखिए। किसी पटाखे को मत छूइए!",
              "Levante o vidro bem acima das bombinhas e coloque-o com cuidado no contorno. Não encoste em nenhuma bombinha!",
              "Levanta el cristal bien por encima de los petardos y déjalo con cuidado sobre su silueta. ¡No toques ningún petardo!",
              "Heb das Glas hoch über die Böller und setz es sanft auf seinem Umriss ab. Berühre keinen Böller!",
              "Angkat kaca tinggi-tinggi melewati petasan dan letakkan pelan-pelan di garis tepinya. Jangan sentuh petasan!",
              "Lift the glass high over the firecrackers and set it down gently on its outline. Don't touch a firecracker!",
              "Подними стекло повыше над петардами и аккуратно поставь его на контур. Не задень ни одной петарды!",
              "유리를 폭죽 위로 높이 들어 올려 윤곽선 위에 살며시 내려놓으세요. 폭죽은 건드리지 마세요!",
              "ガラスを爆竹より高くつり上げて、枠の上にそっと下ろそう。爆竹にさわらないで！",
              "ارفع الزجاج عاليًا فوق المفرقعات وضعه برفق فوق إطاره. لا تلمس أي مفرقعة!",
              "Soulève le verre bien au-dessus des pétards et pose-le doucement sur son contour. Ne touche aucun pétard !",
              "Solleva il vetro ben sopra i petardi e posalo piano sulla sua sagoma. Non toccare nessun petardo!",
              "把玻璃吊得比鞭炮高，再轻轻放到它的轮廓上。别碰到鞭炮！",
              "Løft glasset højt hen over kineserne, og sæt det forsigtigt ned på dets omrids. Rør ikke ved kineserne!"],
}

# Each machine to its own flag past its own warrior, both before the clock runs out.
LEVELS[89] = {
    "world": "desert",
    "camera": (-4, 54),
    "arrow": "right",
    "time": 90,
    "ground": walls([(-14, GROUND_Y), (64, GROUND_Y)]),
    "vehicles": [vehicle("MissileTruck", "MissileTruck", -2, detector=True), tank("Tank", 26, detector=True)],
    "objects": [walker("WalkerA", 10, left=-1, right=2, size=2), flag("TruckFlag", 20),
                walker("WalkerB", 37, left=-1, right=2, size=2), flag("TankFlag", 48),
                rock("RockA", -9, size=1.1), rock("RockB", 58, size=1.3), *tufts((4, 0.9), (16, 0.8), (31, 1.1), (53, 1.0)),
                *oasis_palms((-6, 1.2), (60, 1.4))],
    "goals": [("vehicle", "MissileTruck/Body/VehicleDetector", "Tank/Hull/VehicleDetector")],
    "intro": ["Beat the clock! Take the missile truck past the first warrior to its flag, then the tank past the second to the far flag.",
              "घड़ी से आगे निकलिए! मिसाइल ट्रक को पहले योद्धा से आगे उसके झंडे तक ले जाइए, फिर टैंक को दूसरे योद्धा से आगे दूर वाले झंडे तक।",
              "Corra contra o relógio! Leve o caminhão de mísseis além do primeiro guerreiro até a bandeira dele, depois o tanque além do segundo até a bandeira distante.",
              "¡Contra el reloj! Lleva el camión de misiles más allá del primer guerrero hasta su bandera y luego el tanque más allá del segundo hasta la bandera lejana.",
              "Wettlauf gegen die Uhr! Bring den Raketenwagen am ersten Krieger vorbei zu seiner Flagge, dann den Panzer am zweiten vorbei zur fernen Flagge.",
              "Kejar waktu! Bawa truk rudal melewati prajurit pertama ke benderanya, lalu tank melewati prajurit kedua ke bendera yang jauh.",
              "Beat the clock! Get the missile truck past the first warrior to its flag, then the tank past the second one to the far flag.",
              "Успей вовремя! Проведи ракетную машину мимо первого воина к её флажку, а потом танк мимо второго к дальнему флажку.",
              "시간 안에 끝내세요! 미사일 트럭으로 첫 번째 전사를 지나 깃발까지 가고, 탱크로 두 번째 전사를 지나 먼 깃발까지 가세요.",
              "時間との勝負！ミサイルトラックで一人目の戦士をこえて旗へ、次に戦車で二人目をこえて遠くの旗へ行こう。",
              "سابق الوقت! خذ شاحنة الصواريخ متجاوزًا المحارب الأول إلى علمها، ثم الدبابة متجاوزًا الثاني إلى العلم البعيد.",
              "Course contre la montre ! Mène le camion lance-missiles au-delà du premier guerrier jusqu'à son drapeau, puis le char au-delà du second jusqu'au drapeau lointain.",
              "Corsa contro il tempo! Porta il camion lanciamissili oltre il primo guerriero fino alla sua bandiera, poi il carro armato oltre il secondo fino alla bandiera lontana.",
              "和时间赛跑！先开导弹车越过第一名战士到它的旗子，再开坦克越过第二名战士到远处的旗子。",
              "Kapløb med uret! Få missilbilen forbi den første kriger til dens flag, og derefter kampvognen forbi den anden til det fjerne flag."],
    "texts": {"vehicle": ["Both machines made it in time!", "दोनों मशीनें समय पर पहुँच गईं!", "As duas máquinas chegaram a tempo!",
                          "¡Las dos máquinas llegaron a tiempo!", "Beide Maschinen sind rechtzeitig da!",
                          "Kedua mesin tiba tepat waktu!", "Both machines made it in time!", "Обе машины успели вовремя!",
                          "두 기계 모두 제시간에 도착했어요!", "二台とも間に合った！", "وصلت الآلتان في الوقت المناسب!",
                          "Les deux engins sont arrivés à temps !", "Entrambe le macchine sono arrivate in tempo!",
                          "两台车都按时到达了！", "Begge maskiner nåede det i tide!"]},
}

# The finale: the tank clears the first warrior without a shell going past him into the crackers
# behind, the excavator takes the glass into the zone without running it on into the cracker past
# it, and the missile truck finds the second warrior in the mist and reaches the flag.
LEVELS[90] = {
    "world": "desert",
    "weather": "Fog",
    "camera": (-4, 68),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (78, GROUND_Y)]),
    "vehicles": [tank("Tank", -2), vehicle("WheeledExcavator", "Excavator", 23),
                 vehicle("MissileTruck", "MissileTruck", 44, detector=True)],
    "objects": [walker("WalkerA", 12, left=-1, right=2, size=2), cracker("CrackerA", 18.6), cracker("CrackerB", 19.3),
                fragile("Glass", 25.05), pit_zone("Zone", 35, GROUND_Y), cracker("CrackerC", 39.5),
                walker("WalkerB", 54, left=-1, right=2, size=2), flag("Flag", 66),
                mist("MistA", 10, 0, width=14), mist("MistB", 52, 0.5, width=18),
                rock("RockA", -9, size=1.2), rock("RockB", 73, size=1.0), *tufts((29, 0.9), (48, 1.1), (61, 0.8)),
                *oasis_palms((-6, 1.3), (76, 1.2))],
    "goals": [("move", "Glass"), ("vehicle", "MissileTruck/Body/VehicleDetector")],
    "intro": ["The last desert job! Shell the warrior over the crackers, push the glass into the zone with the excavator, then take the missile truck through the mist to the flag.",
              "रेगिस्तान का आख़िरी काम! पटाखों के ऊपर से योद्धा पर गोले दागिए, खुदाई मशीन से काँच को क्षेत्र में धकेलिए, फिर मिसाइल ट्रक को धुंध के पार झंडे तक ले जाइए।",
              "O último trabalho no deserto! Atire no guerreiro por cima das bombinhas, empurre o vidro até a zona com a escavadeira e leve o caminhão de mísseis pela névoa até a bandeira.",
              "¡El último trabajo del desierto! Dispara al guerrero por encima de los petardos, empuja el cristal hasta la zona con la excavadora y lleva el camión de misiles entre la niebla hasta la bandera.",
              "Der letzte Wüstenauftrag! Beschieß den Krieger über die Böller hinweg, schiebe das Glas mit dem Bagger in die Zone und bring den Raketenwagen durch den Nebel zur Flagge.",
              "Tugas terakhir di gurun! Tembak prajurit melewati petasan, dorong kaca ke zona dengan ekskavator, lalu bawa truk rudal menembus kabut ke bendera.",
              "The last desert job! Shell the warrior over the firecrackers, push the glass into the zone with the excavator, then take the missile truck through the mist to the flag.",
              "Последнее дело в пустыне! Обстреляй воина поверх петард, затолкай стекло экскаватором в зону, а потом проведи ракетную машину сквозь туман к флажку.",
              "사막의 마지막 일이에요! 폭죽 너머로 전사에게 포를 쏘고, 굴착기로 유리를 구역에 밀어 넣은 다음, 미사일 트럭으로 안개를 지나 깃발까지 가세요.",
              "砂漠の最後の仕事！爆竹ごしに戦士を砲撃し、ショベルでガラスをゾーンへ押して、ミサイルトラックで霧をぬけて旗まで行こう。",
              "آخر مهمة في الصحراء! اقصف المحارب من فوق المفرقعات، وادفع الزجاج إلى المنطقة بالحفّارة، ثم خذ شاحنة الصواريخ عبر الضباب إلى العلم.",
              "Le dernier chantier du désert ! Tire sur le guerrier par-dessus les pétards, pousse le verre dans la zone avec la pelleteuse, puis mène le camion lance-missiles à travers la brume jusqu'au drapeau.",
              "L'ultimo lavoro nel deserto! Colpisci il guerriero sopra i petardi, spingi il vetro nella zona con l'escavatore, poi porta il camion lanciamissili nella nebbia fino alla bandiera.",
              "沙漠里的最后一项任务！越过鞭炮向战士开炮，用挖掘机把玻璃推进区域，再开导弹车穿过迷雾到达旗子处。",
              "Det sidste job i ørkenen! Skyd på krigeren hen over kineserne, skub glasset ind i zonen med gravemaskinen, og kør så missilbilen gennem tågen til flaget."],
}


# The hint window's page of each level: the page for what its first goal asks.
for _number, _hint in {84: "moveObject", 85: "battleTank", 86: "moveObject", 87: "battleTank", 88: "arrangeObject",
                       89: "moveObject", 90: "battleTank"}.items():
    LEVELS[_number]["hint"] = _hint
