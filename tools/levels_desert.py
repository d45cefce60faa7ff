"""The desert, levels 76 to 90: the tank's cannon, missiles, enemies, crackers, the sea of sand and
mist, one at a time, then combined (docs/levels.md)."""

from levelgen import DETECTOR_PART, GROUND_Y, VEHICLE_LIFT, crate, flag, instance, mist, pit, pit_zone, rock, sprite, vehicle, walls
from levels_jungle import walker

LEVELS = {}


# ---- levels 76 to 83 ----

VEHICLE_LIFT["CrawlerTank"] = 1.05
DETECTOR_PART["CrawlerTank"] = "Hull"

# Every desert level: sand under a pale hot sky, sunshine and the desert's wind.
DESERT = {"world": "desert", "weather": "Sun", "ambience": "desert"}


def cactus(name, x, y=GROUND_Y, size=1.0):
    return sprite(name, "prop_cactus", x, y - 0.05, 3, scale=[size, size])


def cracker(name, x, y=GROUND_Y):
    """A firecracker lying on the sand: a machine or a mission object that touches it is blown up,
    which ends the level, so it stands where a careless driver goes too far."""
    return instance("Cracker", name, x, y + 0.4, components=[{"type": "Attack"}])


def dunes(x, count, length=6.0, height=1.2):
    """The surface points of `count` dunes, each `length` long and `height` high, from x on: a gentle
    windward slope up to the crest and a steeper lee side down."""
    points = []
    for i in range(count):
        x0 = x + i * length
        points += [(round(x0 + length * f, 3), round(GROUND_Y + height * h, 3))
                   for f, h in ((0.15, 0.25), (0.35, 0.7), (0.55, 1.0), (0.7, 0.85), (0.85, 0.35))]
        points.append((round(x0 + length, 3), GROUND_Y))
    return points


LEVELS[76] = {
    **DESERT,
    "camera": (-4, 30),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (40, GROUND_Y)]),
    "vehicles": [vehicle("CrawlerTank", "Tank", -2, detector=True)],
    "objects": [walker("Raider", 13, left=-1, right=2), flag("Flag", 26),
                cactus("CactusA", -8), cactus("CactusB", 19, size=0.8), rock("RockA", 33, size=1.1), cactus("CactusC", 36)],
    "goals": [("vehicle", "Tank/Hull/VehicleDetector")],
    "intro": ["A desert raider guards the track! Fire the tank's cannon at him until he falls, then drive on to the flag.",
              "एक रेगिस्तानी लुटेरा रास्ते की रखवाली कर रहा है! गिरने तक उस पर टैंक की तोप दागिए, फिर झंडे तक जाइए।",
              "Um saqueador do deserto vigia a trilha! Dispare o canhão do tanque até ele cair e siga até a bandeira.",
              "¡Un bandido del desierto vigila la pista! Dispara el cañón del tanque hasta que caiga y sigue hasta la bandera.",
              "Ein Wüstenräuber bewacht die Piste! Schieß mit der Panzerkanone, bis er fällt, und fahr dann zur Flagge.",
              "Perampok gurun menjaga jalan! Tembakkan meriam tank sampai ia tumbang, lalu lanjut ke bendera.",
              "A desert bandit is guarding the trail! Fire the tank's cannon until he goes down, then drive to the flag.",
              "Пустынный разбойник стережёт дорогу! Стреляй из пушки танка, пока он не упадёт, и езжай к флажку.",
              "사막 도적이 길을 지키고 있어요! 쓰러질 때까지 탱크 대포를 쏜 다음 깃발까지 가세요.",
              "砂漠の盗賊が道を見張っている！倒れるまで戦車の大砲をうってから、旗まで進もう。",
              "قاطع طريق صحراوي يحرس الدرب! أطلق مدفع الدبابة عليه حتى يسقط، ثم تابع إلى العلم.",
              "Un pillard du désert garde la piste ! Tire au canon du char jusqu'à ce qu'il tombe, puis file au drapeau.",
              "Un predone del deserto sorveglia la pista! Spara col cannone del carro finché cade, poi vai alla bandiera.",
              "沙漠强盗守着道路！用坦克炮向他开火直到他倒下，然后开到旗子处。",
              "En ørkenrøver vogter sporet! Skyd med kampvognens kanon, til han falder, og kør så hen til flaget."],
}

LEVELS[77] = {
    **DESERT,
    "camera": (-4, 34),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (44, GROUND_Y)]),
    "vehicles": [vehicle("MissileTruck", "MissileTruck", -2, detector=True)],
    "objects": [walker("Giant", 15, left=-1, right=2, size=2.4), flag("Flag", 30),
                cactus("CactusA", -8, size=1.1), rock("RockA", 8, size=0.8), cactus("CactusB", 22), cactus("CactusC", 39, size=0.9)],
    "goals": [("vehicle", "MissileTruck/Body/VehicleDetector")],
    "intro": ["A giant of the dunes blocks the way! Missiles fly straight along the arm: fire three at him, then drive to the flag.",
              "टीलों का एक दानव रास्ता रोके खड़ा है! मिसाइलें भुजा की सीध में उड़ती हैं: उस पर तीन दागिए, फिर झंडे तक जाइए।",
              "Um gigante das dunas bloqueia o caminho! Os mísseis voam retos pelo braço: dispare três nele e siga até a bandeira.",
              "¡Un gigante de las dunas corta el paso! Los misiles vuelan rectos por el brazo: dispárale tres y ve a la bandera.",
              "Ein Dünenriese versperrt den Weg! Raketen fliegen gerade am Arm entlang: feuere drei auf ihn, dann fahr zur Flagge.",
              "Raksasa bukit pasir menghadang! Rudal terbang lurus searah lengan: tembakkan tiga, lalu ke bendera.",
              "A dune giant is blocking the way! Missiles fly straight along the arm: fire three at him, then drive to the flag.",
              "Великан дюн преградил путь! Ракеты летят прямо вдоль стрелы: выпусти в него три и езжай к флажку.",
              "모래언덕 거인이 길을 막고 있어요! 미사일은 팔 방향으로 곧게 날아가요. 세 발을 쏜 다음 깃발까지 가세요.",
              "砂丘の巨人が道をふさいでいる！ミサイルはアームの向きにまっすぐ飛ぶ。三発うってから旗まで進もう。",
              "عملاق الكثبان يسدّ الطريق! الصواريخ تطير مستقيمة على امتداد الذراع: أطلق ثلاثة ثم تابع إلى العلم.",
              "Un géant des dunes barre la route ! Les missiles filent droit le long du bras : tires-en trois, puis va au drapeau.",
              "Un gigante delle dune blocca la strada! I missili volano dritti lungo il braccio: lanciane tre, poi vai alla bandiera.",
              "沙丘巨人挡住了去路！导弹沿着发射臂笔直飞出：向他发射三枚，然后开到旗子处。",
              "En klitkæmpe spærrer vejen! Missilerne flyver lige ud langs armen: skyd tre mod ham, og kør så til flaget."],
}

LEVELS[78] = {
    **DESERT,
    "camera": (-4, 44),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (54, GROUND_Y)]),
    "vehicles": [vehicle("CrawlerTank", "Tank", -2, detector=True)],
    "objects": [walker("RaiderA", 13, left=-1, right=2), walker("RaiderB", 27, left=-2, right=2, size=1.3),
                flag("Flag", 40), cactus("CactusA", -8), rock("RockA", 20, size=0.9), cactus("CactusB", 34, size=0.8),
                cactus("CactusC", 48, size=1.1)],
    "goals": [("vehicle", "Tank/Hull/VehicleDetector")],
    "intro": ["Two raiders lie in wait along the track. Stop when one sees you, shell him until he falls, then roll on.",
              "रास्ते में दो लुटेरे घात लगाए बैठे हैं। कोई देख ले तो रुकिए, गिरने तक गोले दागिए, फिर आगे बढ़िए।",
              "Dois saqueadores esperam na trilha. Pare quando um vir você, atire até ele cair e siga em frente.",
              "Dos bandidos acechan en la pista. Para cuando uno te vea, dispárale hasta que caiga y sigue adelante.",
              "Zwei Räuber lauern an der Piste. Halte an, wenn dich einer sieht, schieß, bis er fällt, und fahr weiter.",
              "Dua perampok menunggu di sepanjang jalan. Berhenti saat satu melihatmu, tembak sampai tumbang, lalu maju.",
              "Two bandits are lying in wait on the trail. Stop when one spots you, shell him until he drops, then roll on.",
              "На дороге в засаде два разбойника. Остановись, когда тебя заметят, стреляй, пока враг не упадёт, и едь дальше.",
              "길에 도적 둘이 숨어 있어요. 들키면 멈추고 쓰러질 때까지 포탄을 쏜 다음 계속 가세요.",
              "道に盗賊が二人待ちぶせている。見つかったら止まって、倒れるまで砲弾をうち、先へ進もう。",
              "قاطعا طريق يكمنان على الدرب. توقّف حين يراك أحدهما، واقصفه حتى يسقط، ثم تابع.",
              "Deux pillards guettent sur la piste. Arrête-toi quand l'un te voit, tire jusqu'à ce qu'il tombe, puis repars.",
              "Due predoni aspettano lungo la pista. Fermati quando uno ti vede, colpiscilo finché cade, poi riparti.",
              "两个强盗埋伏在路上。被发现时就停下，开炮直到他倒下，再继续前进。",
              "To røvere ligger på lur ved sporet. Stop, når en ser dig, skyd, til han falder, og kør så videre."],
}

LEVELS[79] = {
    **DESERT,
    "camera": (-4, 24),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (12, GROUND_Y)] + pit(12, 2.4, 1.4)[1:] + [(34, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -2)],
    "objects": [crate("Crate", 5), pit_zone("Pit", 13.2, GROUND_Y - 1.4),
                cracker("CrackerA", 16.2), cracker("CrackerB", 17.4), cracker("CrackerC", 18.6),
                cactus("CactusA", -8), rock("RockA", 23, size=1.0), cactus("CactusB", 28, size=0.9)],
    "goals": [("move", "Crate")],
    "intro": ["Push the crate into the pit, but mind the firecrackers beyond it: one touch and they go off!",
              "बक्से को गड्ढे में धकेलिए, पर उसके पार रखे पटाखों से बचिए: ज़रा-सा छूते ही वे फट जाते हैं!",
              "Empurre a caixa para o buraco, mas cuidado com as bombinhas depois dele: um toque e elas explodem!",
              "Empuja la caja al hoyo, pero ojo con los petardos de detrás: ¡con un roce explotan!",
              "Schieb die Kiste in die Grube, aber Vorsicht vor den Knallern dahinter: eine Berührung und sie gehen hoch!",
              "Dorong peti ke lubang, tapi awas petasan di seberangnya: sekali sentuh, meledak!",
              "Push the crate into the pit, but watch the firecrackers past it: one bump and they blow!",
              "Столкни ящик в яму, но берегись петард за ней: одно касание, и они взорвутся!",
              "상자를 구덩이에 밀어 넣되 그 너머의 폭죽을 조심하세요. 닿기만 해도 터져요!",
              "箱を穴に押しこもう。でもその先の爆竹に注意！ふれただけで爆発するよ。",
              "ادفع الصندوق إلى الحفرة، لكن احذر المفرقعات خلفها: لمسة واحدة فتنفجر!",
              "Pousse la caisse dans la fosse, mais attention aux pétards derrière : au moindre contact, ils explosent !",
              "Spingi la cassa nella buca, ma attento ai petardi oltre: basta toccarli ed esplodono!",
              "把箱子推进坑里，但小心坑后面的鞭炮：一碰就会爆炸！",
              "Skub kassen ned i hullet, men pas på kinesere bagved: ét stød, og de springer!"],
}

LEVELS[80] = {
    **DESERT,
    "camera": (-4, 50),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (4, GROUND_Y)] + dunes(4, 5, length=7.0, height=2.2) + [(54, GROUND_Y), (60, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -2, detector=True)],
    "objects": [flag("Flag", 32), cactus("CactusA", -8), cactus("CactusB", 2, size=0.7), rock("RockA", 46, size=1.2)],
    "goals": [("vehicle", "Excavator/Body/VehicleDetector")],
    "intro": ["A sea of sand! Keep the power on over the rolling dunes and ease off in time to stop at the flag.",
              "रेत का समंदर! लहराते टीलों पर रफ़्तार बनाए रखिए और समय पर ढील देकर झंडे पर रुकिए।",
              "Um mar de areia! Mantenha a força sobre as dunas ondulantes e solte a tempo de parar na bandeira.",
              "¡Un mar de arena! Mantén la potencia sobre las dunas y suelta a tiempo para parar en la bandera.",
              "Ein Meer aus Sand! Bleib über den welligen Dünen am Gas und lass rechtzeitig los, um an der Flagge zu halten.",
              "Lautan pasir! Terus tancap di atas bukit pasir yang bergelombang dan lepaskan tepat waktu untuk berhenti di bendera.",
              "A sea of sand! Keep the gas on over the rolling dunes and let up in time to stop at the flag.",
              "Море песка! Держи газ на волнах дюн и вовремя отпусти, чтобы остановиться у флажка.",
              "모래 바다예요! 출렁이는 모래언덕에서 계속 달리다가 제때 멈춰 깃발에 서세요.",
              "砂の海だ！うねる砂丘ではアクセルをゆるめず、旗で止まれるように早めに離そう。",
              "بحر من الرمال! حافظ على القوة فوق الكثبان المتموجة وخفّف في الوقت المناسب لتتوقف عند العلم.",
              "Une mer de sable ! Garde les gaz sur les dunes ondulées et relâche à temps pour t'arrêter au drapeau.",
              "Un mare di sabbia! Tieni l'acceleratore sulle dune ondulate e rilascia in tempo per fermarti alla bandiera.",
              "一片沙海！在起伏的沙丘上保持动力，及时松开，停在旗子处。",
              "Et hav af sand! Hold speederen nede over de bølgende klitter, og slip i tide til at stoppe ved flaget."],
}

LEVELS[81] = {
    **DESERT,
    "camera": (-4, 40),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (50, GROUND_Y)]),
    "vehicles": [vehicle("CrawlerTank", "Tank", -2, detector=True)],
    "objects": [mist("DustMist", 10, GROUND_Y + 0.9, width=14),
                walker("Raider", 17, left=-1, right=2), flag("Flag", 33),
                cactus("CactusA", -8), rock("RockA", 26, size=0.9), cactus("CactusB", 44, size=1.1)],
    "goals": [("vehicle", "Tank/Hull/VehicleDetector")],
    "intro": ["A dust mist hangs over the track and something moves inside it. Creep in, fire when you see it, then reach the flag.",
              "रास्ते पर धूल की धुंध छाई है और उसमें कुछ हिल रहा है। धीरे बढ़िए, दिखते ही दागिए, फिर झंडे तक पहुँचिए।",
              "Uma névoa de poeira cobre a trilha e algo se mexe nela. Avance devagar, atire quando vir e chegue à bandeira.",
              "Una bruma de polvo cubre la pista y algo se mueve dentro. Avanza despacio, dispara al verlo y llega a la bandera.",
              "Staubnebel liegt über der Piste, und darin bewegt sich etwas. Schleich hinein, schieß, sobald du es siehst, und erreiche die Flagge.",
              "Kabut debu menutupi jalan dan ada yang bergerak di dalamnya. Maju pelan, tembak saat terlihat, lalu capai bendera.",
              "A dusty haze hangs over the trail and something's moving in it. Creep in, fire when you see it, then reach the flag.",
              "Над дорогой висит пыльная мгла, и в ней кто-то движется. Подкрадись, стреляй, как увидишь, и доберись до флажка.",
              "길 위에 먼지 안개가 끼었고 그 속에서 뭔가 움직여요. 살금살금 다가가 보이면 쏘고 깃발까지 가세요.",
              "道に砂ぼこりのもやがかかり、中で何かが動いている。そっと近づき、見えたらうって、旗まで行こう。",
              "ضباب من الغبار يغطي الدرب وشيء ما يتحرك فيه. تقدّم ببطء وأطلق حين تراه، ثم صِل إلى العلم.",
              "Une brume de poussière couvre la piste et quelque chose y bouge. Avance doucement, tire dès que tu le vois, puis rejoins le drapeau.",
              "Una foschia di polvere copre la pista e dentro qualcosa si muove. Avanza piano, spara appena lo vedi, poi raggiungi la bandiera.",
              "道路上笼罩着沙尘雾，里面有东西在动。慢慢靠近，一看见就开炮，然后到达旗子处。",
              "En støvtåge hænger over sporet, og noget bevæger sig i den. Snig dig ind, skyd, når du ser det, og nå flaget."],
}

LEVELS[82] = {
    **DESERT,
    "camera": (-4, 48),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (58, GROUND_Y)]),
    "vehicles": [vehicle("MissileTruck", "MissileTruck", -2, detector=True)],
    "objects": [walker("Raider", 17, left=-1, right=2, size=2.2), walker("Giant", 31, left=-1, right=2, size=2.6),
                flag("Flag", 44), cactus("CactusA", -8), rock("RockA", 24, size=0.9), cactus("CactusB", 38, size=0.8),
                cactus("CactusC", 52, size=1.1)],
    "goals": [("vehicle", "MissileTruck/Body/VehicleDetector")],
    "intro": ["A raider and a dune giant hold the track. Bring each one down with missiles before he reaches you, then drive to the flag.",
              "एक लुटेरा और टीलों का दानव रास्ता घेरे हैं। पास आने से पहले हर एक को मिसाइलों से गिराइए, फिर झंडे तक जाइए।",
              "Um saqueador e um gigante das dunas dominam a trilha. Derrube cada um com mísseis antes que chegue e siga até a bandeira.",
              "Un bandido y un gigante de las dunas dominan la pista. Derriba a cada uno con misiles antes de que llegue y ve a la bandera.",
              "Ein Räuber und ein Dünenriese halten die Piste. Hol jeden mit Raketen herunter, bevor er dich erreicht, und fahr zur Flagge.",
              "Perampok dan raksasa bukit pasir menguasai jalan. Jatuhkan keduanya dengan rudal sebelum mendekat, lalu ke bendera.",
              "A bandit and a dune giant hold the trail. Take each one down with missiles before he gets to you, then drive to the flag.",
              "Разбойник и великан дюн держат дорогу. Сбей каждого ракетами, пока он не подошёл, и езжай к флажку.",
              "도적과 모래언덕 거인이 길을 막고 있어요. 다가오기 전에 미사일로 하나씩 쓰러뜨린 다음 깃발까지 가세요.",
              "盗賊と砂丘の巨人が道をふさいでいる。近づかれる前にミサイルで一人ずつ倒し、旗まで進もう。",
              "قاطع طريق وعملاق كثبان يسيطران على الدرب. أسقط كل واحد بالصواريخ قبل أن يصلك، ثم تابع إلى العلم.",
              "Un pillard et un géant des dunes tiennent la piste. Abats-les un par un aux missiles avant qu'ils t'atteignent, puis va au drapeau.",
              "Un predone e un gigante delle dune tengono la pista. Abbattili uno alla volta coi missili prima che ti raggiungano, poi vai alla bandiera.",
              "一个强盗和一个沙丘巨人守着道路。在他们靠近前用导弹逐个击倒，然后开到旗子处。",
              "En røver og en klitkæmpe holder sporet. Skyd dem ned én ad gangen med missiler, før de når dig, og kør så til flaget."],
}

LEVELS[83] = {
    **DESERT,
    "camera": (-4, 36),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (46, GROUND_Y)]),
    "vehicles": [vehicle("CrawlerTank", "Tank", -2, detector=True)],
    "objects": [walker("Raider", 13, left=-1, right=2, size=1.3), flag("Flag", 25),
                cracker("CrackerA", 29.5), cracker("CrackerB", 30.6), cracker("CrackerC", 31.7),
                cactus("CactusA", -8), rock("RockA", 19, size=0.8), cactus("CactusB", 38, size=1.1), rock("RockB", 42, size=1.2)],
    "goals": [("vehicle", "Tank/Hull/VehicleDetector")],
    "intro": ["Shell the raider out of the way and stop at the flag: the firecrackers just past it go off at a touch.",
              "गोले दागकर लुटेरे को रास्ते से हटाइए और झंडे पर रुकिए: उसके ठीक आगे के पटाखे छूते ही फट जाते हैं।",
              "Tire o saqueador do caminho a tiros e pare na bandeira: as bombinhas logo depois explodem ao toque.",
              "Quita al bandido del camino a cañonazos y para en la bandera: los petardos de detrás estallan al tocarlos.",
              "Schieß den Räuber aus dem Weg und halte an der Flagge: Die Knaller gleich dahinter gehen bei Berührung hoch.",
              "Tembak perampok agar minggir dan berhenti di bendera: petasan tepat di belakangnya meledak kalau tersentuh.",
              "Blast the bandit out of the way and stop at the flag: the firecrackers right past it go off at a touch.",
              "Убери разбойника с дороги выстрелами и остановись у флажка: петарды сразу за ним взрываются от касания.",
              "포탄으로 도적을 치우고 깃발에서 멈추세요. 바로 뒤의 폭죽은 닿기만 해도 터져요.",
              "砲弾で盗賊をどかして旗で止まろう。すぐ先の爆竹はふれると爆発するよ。",
              "أزح قاطع الطريق بالقذائف وتوقّف عند العلم: المفرقعات بعده مباشرة تنفجر عند اللمس.",
              "Dégage le pillard à coups de canon et arrête-toi au drapeau : les pétards juste après explosent au contact.",
              "Togli di mezzo il predone a cannonate e fermati alla bandiera: i petardi subito dopo esplodono al tocco.",
              "开炮把强盗赶走，然后停在旗子处：旗子后面的鞭炮一碰就炸。",
              "Skyd røveren af vejen, og stop ved flaget: kineserne lige bagved springer ved den mindste berøring."],
}

# The hint window's page of each level: the tank's page where the tank fights, else the page for
# what its first goal asks.
for _number, _hint in {76: "battleTank", 77: "moveObject", 78: "battleTank", 79: "moveObject", 80: "moveObject",
                       81: "battleTank", 82: "moveObject", 83: "battleTank"}.items():
    LEVELS[_number]["hint"] = _hint



# ---- levels 84 to 90 ----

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
              "Contra o relógio! Leve o caminhão de mísseis além do primeiro guerreiro até a bandeira dele, depois o tanque até a última.",
              "¡Contra el reloj! Lleva el camión de misiles más allá del primer guerrero hasta su bandera y luego el tanque hasta la última.",
              "Wettlauf gegen die Uhr! Bring den Raketenwagen am ersten Krieger vorbei zu seiner Flagge, dann den Panzer am zweiten vorbei zur fernen Flagge.",
              "Kejar waktu! Bawa truk rudal melewati prajurit pertama ke benderanya, lalu tank melewati prajurit kedua ke bendera yang jauh.",
              "Beat the clock! Get the missile truck past the first warrior to its flag, then the tank past the second one to the far flag.",
              "Успей вовремя! Проведи ракетную машину мимо первого воина к её флажку, а потом танк мимо второго к дальнему флажку.",
              "시간 안에 끝내세요! 미사일 트럭으로 첫 번째 전사를 지나 깃발까지 가고, 탱크로 두 번째 전사를 지나 먼 깃발까지 가세요.",
              "時間との勝負！ミサイルトラックで一人目の戦士をこえて旗へ、次に戦車で二人目をこえて遠くの旗へ行こう。",
              "سابق الوقت! خذ شاحنة الصواريخ متجاوزًا المحارب الأول إلى علمها، ثم الدبابة متجاوزًا الثاني إلى العلم البعيد.",
              "Course contre la montre ! Mène le lance-missiles au-delà du premier guerrier jusqu'à son drapeau, puis le char jusqu'au dernier.",
              "Corsa contro il tempo! Porta il lanciamissili oltre il primo guerriero fino alla sua bandiera, poi il carro armato fino all'ultima.",
              "和时间赛跑！先开导弹车越过第一名战士到它的旗子，再开坦克越过第二名战士到远处的旗子。",
              "Kapløb med uret! Få missilbilen forbi den første kriger til dens flag, og derefter kampvognen forbi den anden til det fjerne flag."],
    "texts": {"vehicle": ["Both machines made it in time!", "दोनों मशीनें समय पर पहुँच गईं!", "As duas máquinas chegaram a tempo!",
                          "¡Las dos máquinas llegaron a tiempo!", "Beide Maschinen sind rechtzeitig da!",
                          "Kedua mesin tiba tepat waktu!", "Both machines made it in time!", "Обе машины успели вовремя!",
                          "두 기계 모두 제시간에 도착했어요!", "二台とも間に合った！", "وصلت الآلتان في الوقت المناسب!",
                          "Les deux engins sont arrivés à temps !", "Entrambe le macchine sono arrivate in tempo!",
                          "两台车都按时到达了！", "Begge maskiner nåede det i tide!"]},
}

# The finale: the tank clears the first warrior short of the crackers behind him, the excavator
# takes the glass into the zone without running it on into the cracker past it, and the missile
# truck finds the second warrior in the mist and reaches the flag.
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
    "intro": ["Shell the warrior, push the glass into the zone with the excavator, then take the missile truck through the mist to the flag.",
              "योद्धा पर गोले दागिए, खुदाई मशीन से काँच को क्षेत्र में धकेलिए, फिर मिसाइल ट्रक को धुंध के पार झंडे तक ले जाइए।",
              "Atire no guerreiro, empurre o vidro até a zona com a escavadeira e leve o caminhão de mísseis pela névoa até a bandeira.",
              "Dispara al guerrero, empuja el cristal a la zona con la excavadora y lleva el camión de misiles por la niebla hasta la bandera.",
              "Beschieß den Krieger, schiebe das Glas mit dem Bagger in die Zone und bring den Raketenwagen durch den Nebel zur Flagge.",
              "Tembak prajurit, dorong kaca ke zona dengan ekskavator, lalu bawa truk rudal menembus kabut ke bendera.",
              "Shell the warrior, push the glass into the zone with the excavator, then take the missile truck through the mist to the flag.",
              "Обстреляй воина, затолкай стекло экскаватором в зону, а потом проведи ракетную машину сквозь туман к флажку.",
              "전사에게 포를 쏘고, 굴착기로 유리를 구역에 밀어 넣은 다음, 미사일 트럭으로 안개를 지나 깃발까지 가세요.",
              "戦士を砲撃し、ショベルでガラスをゾーンへ押して、ミサイルトラックで霧をぬけて旗まで行こう。",
              "اقصف المحارب، وادفع الزجاج إلى المنطقة بالحفّارة، ثم خذ شاحنة الصواريخ عبر الضباب إلى العلم.",
              "Tire sur le guerrier, pousse le verre dans la zone avec la pelleteuse, puis mène le lance-missiles dans la brume jusqu'au drapeau.",
              "Colpisci il guerriero, spingi il vetro nella zona con l'escavatore e porta il lanciamissili nella nebbia fino alla bandiera.",
              "向战士开炮，用挖掘机把玻璃推进区域，再开导弹车穿过迷雾到达旗子处。",
              "Skyd på krigeren, skub glasset ind i zonen med gravemaskinen, og kør så missilbilen gennem tågen til flaget."],
}


# The hint window's page of each level: the page for what its first goal asks.
for _number, _hint in {84: "moveObject", 85: "battleTank", 86: "moveObject", 87: "battleTank", 88: "arrangeObject",
                       89: "moveObject", 90: "battleTank"}.items():
    LEVELS[_number]["hint"] = _hint
