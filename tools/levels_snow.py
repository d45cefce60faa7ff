"""The snow, levels 91 to 105: the submarine, torpedoes, sea mines, sinking ships, snow and ice, then
the combined levels up to the finale (docs/levels.md)."""

LEVELS = {}


# ---- levels 91 to 98 ----


# ---- levels 99 to 105 ----

from levelgen import (DETECTOR_PART, GROUND_Y, VEHICLE_LIFT, at, barrel, crate, crate_outline, flag, instance, pit, pit_zone,  # noqa: E402
                      rock, sprite, vehicle, walls)
from levels_jungle import BOAT_LIFT, jetty, walker  # noqa: E402

VEHICLE_LIFT.setdefault("CrawlerTank", 1.05)
DETECTOR_PART.setdefault("CrawlerTank", "Hull")

QUAY = GROUND_Y + 1.5      # the quays of the sea levels, high above the water so the submarine has room
SEA = QUAY - 0.6           # the water line: boats float on it
SEABED = -7.5              # just above the bottom of the ground
SUB_DEPTH = -6.0           # where the submarines cruise, under the mines
MINE_DEPTH = -2.6          # where the sea mines float: a torpedo fired from below has run clear of its bay by then


def sea(x0, x1, surface=SEA, ceiling=True, gap=None):
    """Deep water between two quays, and (where a submarine dives) the ceiling it cannot rise
    through: that lies a little deeper than a floating boat's keel reaches, so a boat never scrapes
    along it. A ship that sinks goes down through the `gap` (from, to) left in it."""
    middle, width, depth = (x0 + x1) / 2, x1 - x0, surface - SEABED + 0.5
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


def submarine(name, x, y=SUB_DEPTH):
    return instance("Submarine", name, x, y)


def submarine_hum(name):
    """The engine hum of the submarine `name`, heard while it is driven."""
    return {"name": f"{name}_Sound", "components": [{"type": "AudioSource", "clip": "submarine_loop", "loop": True, "volume": 0.6},
                                                    {"type": "submarine_Sound"}]}


def boat(name, x, surface=SEA):
    return vehicle("Boat", name, x, surface + BOAT_LIFT, detector=True)


def sea_mine(name, x, y=MINE_DEPTH):
    return instance("SeaMine", name, x, y)


def harbour_light(name, x, y=QUAY, colour="red"):
    return sprite(name, f"mach_light_{colour}", x, y + 0.35, 5)


def boulders(*places, y=GROUND_Y):
    """Rocks poking out of the snow, (x, size) each (1: about a metre across), on ground at `y`."""
    return [rock(f"Rock {i}", x, y + 0.15 * size, round(0.45 * size, 3)) for i, (x, size) in enumerate(places)]


def barge(name, x, deck=GROUND_Y, width=5.4):
    """A ship moored at the quay, its deck (the top of the hull, at the middle of its picture) level
    with the quay: a crate set on it stays put."""
    return {"name": name, "transform": at(x, deck, scale=[round(width / 3.6, 4), 1]),
            "components": [{"type": "SpriteRenderer", "sprite": "boat_hull", "sortingOrder": 9},
                           {"type": "BoxCollider2D", "size": [3.4, 1.0], "offset": [0, -0.5], "friction": 0.9}]}


def moored_ship(name, x, mines, surface=SEA):
    """A cargo ship held afloat at x by the sea mines moored under it, `mines` (x offset, depth
    below the water line) each: once torpedoes have cleared them all it sinks, straight through
    whatever held it, and its cargo goes down with it."""
    return {"name": name, "transform": at(x, surface),
            "components": [{"type": "SpriteRenderer", "sprite": "boat_hull", "sortingOrder": 9},
                           {"type": "RigidBody2D", "mass": 30,
                            "constraints": ["freezePositionX", "freezePositionY", "freezeRotation"]},
                           {"type": "BoxCollider2D", "size": [3.4, 1.0], "offset": [0, -0.5], "friction": 0.9}],
            "children": [{"name": "Moorings", "components": [{"type": "shipSink"}],
                          "children": [sea_mine(f"{name}Mine{i}", dx, -depth) for i, (dx, depth) in enumerate(mines)]}]}


def harbour(far, right, between=()):
    """The ground of a harbour: the home quay left of x = 0, the sea out to the far quay at `far`,
    which runs on to `right` through the points `between`."""
    return walls([(-8, QUAY), (0, QUAY), (0.6, SEABED), (far - 0.6, SEABED), (far, QUAY), *between, (right, QUAY)],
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


# The crane on the quay lifts a crate onto the barge moored beside it; the crate swings out over the
# water on its way, so it has to hang still before it comes down.
LEVELS[99] = {
    "world": "snow",
    "camera": (-4, 10),
    "arrow": "right",
    "hint": "arrangeObject",
    "ground": walls([(-14, GROUND_Y), (3.2, GROUND_Y), (3.4, GROUND_Y - 3.6), (16, GROUND_Y - 3.6), (16.2, GROUND_Y),
                     (24, GROUND_Y)]),
    "vehicles": [vehicle("Crane", "Crane", 0)],
    "objects": [*sea(3.2, 16.2, GROUND_Y - 0.8, ceiling=False), barge("Barge", 6.4), crate("Crate", 2.76),
                crate_outline("CrateOutline", 4.3), harbour_light("QuayLight", 2.9, GROUND_Y),
                harbour_light("FarLight", 16.6, GROUND_Y, "green"), *boulders((-6, 1.2), (-10, 0.9), (20, 1.1))],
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
    "ground": harbour(36, 52),
    "vehicles": [submarine("Submarine", 3, SUB_DEPTH - 0.3)],
    "objects": [submarine_hum("Submarine"), *sea(0, 36, gap=(17, 23)), moored_ship("Ship", 20, [(-1.2, 1.9), (1.2, 1.9)]),
                crate("Cargo", 20, SEA), pit_zone("WreckSite", 20, SEABED), harbour_light("QuayLight", 36.3),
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
                *boulders((-9, 1.2), (7, 0.8), (17, 1.1), (30, 1.3), (35, 0.9))],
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
    "ground": harbour(36, 52),
    "vehicles": [submarine("Submarine", 3), boat("Boat", 5.5)],
    "objects": [submarine_hum("Submarine"), *sea(0, 36), sea_mine("MineA", 12), sea_mine("MineB", 22),
                flag("JettyFlag", 31, SEA - 0.7), jetty("Jetty", 33.5, SEA), harbour_light("QuayLight", 36.3),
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
    "objects": [*barrels_to_pit(-8), *crate_to_load(16), *boulders((-11, 1.2), (13, 0.9), (26, 1.3))],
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
    "camera": (-2, 42, -1.2, 1.5),
    "arrow": "right",
    "hint": "mineBuster",
    "ground": harbour(44, 56),
    "vehicles": [submarine("Submarine", 3)],
    "objects": [submarine_hum("Submarine"), *sea(0, 44),
                *(sea_mine(f"Anchored{i}", x, SEABED + 0.6) for i, x in enumerate((9, 17, 25, 33, 39))),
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
    "ground": harbour(36, 80, raised(pit(62.2, 4.0, 1.6), QUAY - GROUND_Y)),
    "vehicles": [submarine("Submarine", 3), boat("Boat", 5.5),
                 vehicle("Crane", "Crane", 39, QUAY), vehicle("WheeledExcavator", "Excavator", 48, QUAY)],
    "objects": [submarine_hum("Submarine"), *sea(0, 36), sea_mine("MineA", 12), sea_mine("MineB", 20),
                sea_mine("MineC", 27), flag("JettyFlag", 31, SEA - 0.7), jetty("Jetty", 33.5, SEA),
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
              "المهمة الأخيرة! اضرب الألغام البحرية الثلاثة بالطوربيد، وأوصل القارب إلى الرصيف، وضع الصندوق بالرافعة، وادفع البراميل إلى الحفرة.",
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
