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
              "Seorang perampok dan raksasa bukit pasir menguasai jalan. Jatuhkan masing-masing dengan rudal sebelum mendekat, lalu ke bendera.",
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
