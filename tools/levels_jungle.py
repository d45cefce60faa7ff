"""The jungle, levels 31 to 45: the saw with trees and logs, boats on the river, rising water and
walking enemies, one at a time, then together (docs/levels.md)."""

from levelgen import GROUND_Y, at, barrel, burning_tree, crate, crate_outline, flag, instance, pit, pit_zone, sprite, tree, vehicle, walls

LEVELS = {}


# ---- jungle pieces ------------------------------------------------------------------------------

def saw_tree(name, x, y=GROUND_Y):
    return instance("SawTree", name, x, y)


def log_on_sawhorse(name, x, y=GROUND_Y):
    """A log held still on its sawhorse, at the height of the saw's blade; the sawhorse is part of
    the picture only, so the log is kinematic until the saw cuts it."""
    return [sprite(name + " Sawhorse", "prop_sawhorse", x, y, 5),
            {**instance("WoodenLog", name, x, y + 1.6, scale=[1.6, 1]),
             "overrides": {".": {"components": {"RigidBody2D": {"bodyType": "kinematic"}}}}}]


def river(x0, x1, surface=GROUND_Y, depth=6.5):
    """The water of a river between its banks, its surface at `surface` (boats float there), down
    to a little below its bed."""
    middle, width = (x0 + x1) / 2, x1 - x0
    return [{"name": "River", "layer": "Water", "transform": at(middle, surface - depth / 2, scale=[width, depth]),
             "components": [{"type": "SpriteRenderer", "sprite": "water_body", "sortingOrder": 10}]},
            {"name": "RiverSurface", "transform": at(middle, surface, scale=[width, 1]),
             "components": [{"type": "SpriteRenderer", "sprite": "water_surface", "sortingOrder": 11}]}]


def jetty(name, x, y=GROUND_Y):
    return sprite(name, "mis_jetty", x, y - 0.9, 12)


def palms(*places, y=GROUND_Y, first=0):
    """Jungle trees in the background, (x, size) each, standing on ground at `y`: palms and broad
    trees by turns."""
    return [sprite(f"Palm {first + i}", "prop_palm", x, y, 2, scale=[size, size]) if (first + i) % 2 == 0
            else tree(f"Palm {first + i}", x, y, size) for i, (x, size) in enumerate(places)]


def flood(x, width, rise, y=GROUND_Y):
    """Rising water `width` wide about x whose red mark is `rise` above where its level starts; it
    climbs 0.1 a second, so the level fails `rise` * 10 seconds in."""
    return instance("RisingWater", "Flood", x, y - 0.3,
                    overrides={"Water": {"transform": {"scale": [width, 6]}},
                               "Mark": {"transform": {"position": [0, rise], "scale": [width, 1]}}})


def walker(name, x, left=-3, right=3, y=GROUND_Y, size=1.0):
    """A walking enemy that paces between its markers, `left` and `right` of where it stands."""
    return instance("WalkingEnemy", name, x, y + 0.71 * size, scale=[size, size, 1],
                    overrides={"LeftMarker": {"transform": {"position": [left, 0]}},
                               "RightMarker": {"transform": {"position": [right, 0]}}})


BOAT_LIFT = 0.35   # the hull floats this far above the water line


# ---- the levels -----------------------------------------------------------------------------------

LEVELS[31] = {
    "world": "jungle",
    "camera": (-4, 14),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (26, GROUND_Y)]),
    "vehicles": [vehicle("ExcavatorSaw", "SawExcavator", -2)],
    "objects": [saw_tree("JungleTree", 6), *palms((-9, 1.3), (13, 1.1), (19, 1.4))],
    "goals": [("destroy", "JungleTree")],
    "intro": ["Switch the saw on with the action button and drive into the tree to cut it down.",
              "एक्शन बटन से आरी चालू कीजिए और पेड़ की ओर चलाकर उसे काट गिराइए।",
              "Ligue a serra com o botão de ação e avance contra a árvore para derrubá-la.",
              "Enciende la sierra con el botón de acción y avanza hasta el árbol para talarlo.",
              "Schalte die Säge mit der Aktionstaste ein und fahre an den Baum, um ihn zu fällen.",
              "Nyalakan gergaji dengan tombol aksi, lalu maju ke pohon untuk menebangnya.",
              "Turn the saw on with the action button and drive into the tree to cut it down.",
              "Включи пилу кнопкой действия и подъедь к дереву, чтобы спилить его.",
              "액션 버튼으로 톱을 켜고 나무로 다가가 베어 넘기세요.",
              "アクションボタンでのこぎりを動かし、木に向かって進んで切り倒そう。",
              "شغّل المنشار بزر الحركة وتقدّم نحو الشجرة لتقطعها.",
              "Allume la scie avec le bouton d'action et avance vers l'arbre pour l'abattre.",
              "Accendi la sega con il pulsante azione e avanza verso l'albero per abbatterlo.",
              "用动作按钮启动电锯，开向大树把它锯倒。",
              "Tænd saven med handlingsknappen, og kør hen til træet for at fælde det."],
    "texts": {"destroy": ["Timber! The tree is down.", "गिर गया! पेड़ कट गया।", "Madeira! A árvore caiu.",
                          "¡Árbol va! Ya está talado.", "Baum fällt! Er liegt am Boden.", "Tumbang! Pohonnya sudah roboh.",
                          "Timber! The tree is down.", "Берегись! Дерево спилено.", "나무가 쓰러졌어요!", "木が倒れた！",
                          "سقطت الشجرة!", "Attention, ça tombe ! L'arbre est abattu.", "Albero giù! È abbattuto.",
                          "树倒啦！", "Træet er fældet!"]},
}

LEVELS[32] = {
    "world": "jungle",
    "camera": (-4, 16),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (28, GROUND_Y)]),
    "vehicles": [vehicle("ExcavatorSaw", "SawExcavator", -2)],
    "objects": [*log_on_sawhorse("Log", 8), *palms((-8, 1.2), (3, 0.8), (16, 1.3), (22, 1.1))],
    "goals": [("destroy", "Log")],
    "intro": ["A log lies on the sawhorse. Start the saw and drive through it to cut it in two.",
              "आरा-घोड़ी पर एक लट्ठा रखा है। आरी चालू कीजिए और उसके आर-पार चलाकर उसे दो टुकड़ों में काटिए।",
              "Há um tronco no cavalete. Ligue a serra e passe por ele para cortá-lo em dois.",
              "Hay un tronco sobre el caballete. Enciende la sierra y atraviésalo para partirlo en dos.",
              "Auf dem Sägebock liegt ein Stamm. Starte die Säge und fahre hindurch, um ihn zu zerteilen.",
              "Ada batang kayu di atas kuda-kuda. Nyalakan gergaji dan terobos untuk membelahnya.",
              "There's a log on the sawhorse. Start the saw and drive through it to cut it in two.",
              "На козлах лежит бревно. Включи пилу и проедь сквозь него, чтобы распилить.",
              "톱질 받침대 위에 통나무가 있어요. 톱을 켜고 지나가며 두 동강 내세요.",
              "木びき台に丸太がある。のこぎりを動かして通り抜け、二つに切ろう。",
              "على حامل النشر جذع شجرة. شغّل المنشار واعبره لتقطعه نصفين.",
              "Une bûche est posée sur le chevalet. Lance la scie et traverse-la pour la couper en deux.",
              "C'è un tronco sul cavalletto. Avvia la sega e attraversalo per tagliarlo in due.",
              "锯木架上放着一根圆木。启动电锯，开过去把它锯成两段。",
              "Der ligger en stamme på savbukken. Start saven, og kør igennem den for at save den over."],
    "texts": {"destroy": ["Cut clean through!", "आर-पार कट गया!", "Cortado de uma vez!", "¡Cortado de un tajo!",
                          "Glatt durchgesägt!", "Terbelah rapi!", "Cut clean through!", "Распилено начисто!",
                          "깔끔하게 잘렸어요!", "きれいに切れた！", "قُطع تمامًا!", "Coupé net !", "Tagliato di netto!",
                          "锯断了！", "Savet helt igennem!"]},
}

# A river between two banks: the boat starts at the left bank and the jetty stands at the right.
LEVELS[33] = {
    "world": "jungle",
    "camera": (-4, 30),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y + 2.6), (-7, GROUND_Y + 2.6), (-5, GROUND_Y - 4), (41, GROUND_Y - 4),
                     (43, GROUND_Y + 2.6), (52, GROUND_Y + 2.6)]),
    "vehicles": [vehicle("Boat", "Boat", 0, GROUND_Y + 2 + BOAT_LIFT, detector=True)],
    "objects": [*river(-6, 42, GROUND_Y + 2), flag("JettyFlag", 34, GROUND_Y + 1.3), jetty("Jetty", 38, GROUND_Y + 2),
                *palms((-11, 1.3), (-8.5, 0.9), (46, 1.4), (49, 1.0), y=GROUND_Y + 2.6)],
    "goals": [("vehicle", "Boat/Hull/VehicleDetector")],
    "intro": ["Steer the boat down the river to the flag at the jetty. Let go in time to glide in.",
              "नाव को नदी में जेट्टी वाले झंडे तक ले जाइए। समय रहते तीर छोड़िए ताकि नाव धीरे से पहुँचे।",
              "Leve o barco pelo rio até a bandeira no cais. Solte a tempo para chegar deslizando.",
              "Lleva la lancha río abajo hasta la bandera del embarcadero. Suelta a tiempo para llegar deslizándote.",
              "Fahre das Boot den Fluss hinab zur Flagge am Steg. Lass rechtzeitig los und gleite hinein.",
              "Kemudikan perahu menyusuri sungai ke bendera di dermaga. Lepaskan tepat waktu agar meluncur masuk.",
              "Take the boat down the river to the flag at the dock. Let go in time to coast in.",
              "Проведи лодку по реке к флажку у причала. Вовремя отпусти стрелку, чтобы подплыть плавно.",
              "배를 몰아 강을 따라 선착장의 깃발까지 가세요. 제때 손을 떼고 미끄러지듯 들어가세요.",
              "ボートで川を下り、桟橋の旗まで行こう。早めに指をはなして、すべるように着けよう。",
              "قُد القارب عبر النهر إلى العلم عند الرصيف. اترك السهم في الوقت المناسب لتنزلق إليه.",
              "Mène le bateau sur la rivière jusqu'au drapeau du ponton. Relâche à temps pour y glisser.",
              "Porta la barca lungo il fiume fino alla bandiera del pontile. Lascia in tempo per scivolarci dentro.",
              "驾船顺河而下，开到码头的旗子处。及时松手，让船滑行靠岸。",
              "Sejl båden ned ad floden til flaget ved bådebroen. Slip i tide, så du glider ind."],
}

LEVELS[34] = {
    "world": "jungle",
    "camera": (-4, 26),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (38, GROUND_Y)]),
    "vehicles": [vehicle("ExcavatorSaw", "SawExcavator", -2)],
    "objects": [saw_tree("TreeA", 6), *log_on_sawhorse("Log", 15), saw_tree("TreeB", 24),
                *palms((-8, 1.2), (11, 0.7), (30, 1.3), (34, 1.0))],
    "goals": [("destroy", "TreeA", "Log", "TreeB")],
    "intro": ["Clear the path: cut down both trees and saw the log in two.",
              "रास्ता साफ़ कीजिए: दोनों पेड़ काटिए और लट्ठे को दो टुकड़ों में चीरिए।",
              "Abra caminho: derrube as duas árvores e corte o tronco em dois.",
              "Despeja el camino: tala los dos árboles y corta el tronco en dos.",
              "Mach den Weg frei: Fälle beide Bäume und säge den Stamm durch.",
              "Bersihkan jalan: tebang kedua pohon dan belah batang kayunya.",
              "Clear the trail: cut down both trees and saw the log in two.",
              "Расчисти путь: спили оба дерева и распили бревно.",
              "길을 치우세요. 나무 두 그루를 베고 통나무를 두 동강 내세요.",
              "道を切りひらこう。木を二本切り倒し、丸太を二つに切ろう。",
              "افتح الطريق: اقطع الشجرتين وانشر الجذع نصفين.",
              "Dégage le chemin : abats les deux arbres et coupe la bûche en deux.",
              "Libera il sentiero: abbatti i due alberi e taglia il tronco in due.",
              "清出道路：锯倒两棵树，再把圆木锯成两段。",
              "Ryd stien: fæld begge træer, og sav stammen over."],
}

# The river floods the low ground: the excavator climbs the bank to the flag before the water
# reaches its mark.
LEVELS[36] = {
    "world": "jungle",
    "camera": (-4, 22, 0.9, 5),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (16, GROUND_Y), (22, GROUND_Y + 2.5), (34, GROUND_Y + 2.5)], right=6.5),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -2, detector=True)],
    "objects": [flood(4, 36, 2.4),
                flag("DryFlag", 28, GROUND_Y + 2.5), *palms((-9, 1.3)), *palms((25, 1.1), (32, 1.4), y=GROUND_Y + 2.5, first=1)],
    "goals": [("vehicle", "Excavator/Body/VehicleDetector")],
    "intro": ["The river is rising! Drive up the bank to the flag before the water reaches the red mark.",
              "नदी चढ़ रही है! पानी लाल निशान तक पहुँचने से पहले किनारे पर चढ़कर झंडे तक पहुँचिए।",
              "O rio está subindo! Suba a margem até a bandeira antes que a água chegue à marca vermelha.",
              "¡El río está creciendo! Sube la orilla hasta la bandera antes de que el agua llegue a la marca roja.",
              "Der Fluss steigt! Fahre die Böschung hinauf zur Flagge, bevor das Wasser die rote Marke erreicht.",
              "Sungai meluap! Naiki tepian menuju bendera sebelum air mencapai tanda merah.",
              "The river is rising! Drive up the bank to the flag before the water hits the red line.",
              "Река поднимается! Заберись на берег к флажку, пока вода не дошла до красной отметки.",
              "강물이 불어나요! 물이 빨간 선에 닿기 전에 둑 위의 깃발까지 올라가세요.",
              "川の水がふえてきた！水が赤い線に届く前に、土手の上の旗まで行こう。",
              "النهر يرتفع! اصعد الضفة إلى العلم قبل أن يبلغ الماء العلامة الحمراء.",
              "La rivière monte ! Grimpe sur la berge jusqu'au drapeau avant que l'eau n'atteigne la marque rouge.",
              "Il fiume sta salendo! Sali sulla riva fino alla bandiera prima che l'acqua tocchi il segno rosso.",
              "河水在上涨！在水漫到红线之前，开上河岸到达旗子处。",
              "Floden stiger! Kør op ad skrænten til flaget, før vandet når det røde mærke."],
    "texts": {"vehicle": ["Safe and dry at the flag!", "झंडे पर सुरक्षित और सूखे!", "Seguro e seco na bandeira!",
                          "¡A salvo y seco en la bandera!", "Sicher und trocken an der Flagge!",
                          "Aman dan kering di bendera!", "Safe and dry at the flag!", "Цел и сух у флажка!",
                          "깃발에서 안전하고 뽀송해요!", "旗のところで無事、ぬれずにすんだ！", "بأمان وجافّ عند العلم!",
                          "Au sec et en sécurité au drapeau !", "Al sicuro e all'asciutto alla bandiera!",
                          "安全抵达，没被水淹！", "I sikkerhed og tør ved flaget!"]},
}

# Only a missile or a shell hurts a walker, so the first one meets the missile truck.
LEVELS[37] = {
    "world": "jungle",
    "camera": (-4, 30),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (40, GROUND_Y)]),
    "vehicles": [vehicle("MissileTruck", "MissileTruck", -2, detector=True)],
    "objects": [walker("Walker", 14, left=-1, right=2, size=2), flag("Flag", 30),
                *palms((-8, 1.2), (8, 0.8), (22, 1.3), (36, 1.1))],
    "goals": [("vehicle", "MissileTruck/Body/VehicleDetector")],
    "intro": ["A jungle warrior blocks the trail! Fire three missiles at him, then drive on to the flag.",
              "एक जंगली योद्धा ने रास्ता रोक रखा है! उस पर तीन मिसाइलें दागिए, फिर झंडे तक जाइए।",
              "Um guerreiro da selva bloqueia a trilha! Dispare três mísseis nele e siga até a bandeira.",
              "¡Un guerrero de la selva corta el paso! Dispárale tres misiles y sigue hasta la bandera.",
              "Ein Dschungelkrieger versperrt den Pfad! Feuere drei Raketen auf ihn ab und fahre dann zur Flagge.",
              "Seorang prajurit hutan menghadang jalan! Tembakkan tiga rudal, lalu lanjut ke bendera.",
              "A jungle warrior is blocking the trail! Fire three missiles at him, then drive on to the flag.",
              "Воин джунглей преградил тропу! Выпусти в него три ракеты и езжай к флажку.",
              "정글 전사가 길을 막고 있어요! 미사일 세 발을 쏜 다음 깃발까지 가세요.",
              "ジャングルの戦士が道をふさいでいる！ミサイルを三発うってから、旗まで進もう。",
              "محارب من الغابة يسدّ الطريق! أطلق عليه ثلاثة صواريخ ثم تابع إلى العلم.",
              "Un guerrier de la jungle barre la piste ! Tire-lui trois missiles, puis file jusqu'au drapeau.",
              "Un guerriero della giungla blocca il sentiero! Lanciagli tre missili, poi vai alla bandiera.",
              "丛林战士挡住了去路！向他发射三枚导弹，然后开到旗子处。",
              "En junglekriger spærrer stien! Skyd tre missiler mod ham, og kør så hen til flaget."],
    "texts": {"vehicle": ["The trail is clear and you reached the flag!", "रास्ता साफ़ है और आप झंडे तक पहुँच गए!",
                          "A trilha está livre e você chegou à bandeira!", "¡El camino está libre y has llegado a la bandera!",
                          "Der Pfad ist frei und du bist an der Flagge!", "Jalan sudah aman dan kamu sampai di bendera!",
                          "The trail is clear and you made it to the flag!", "Тропа свободна, и ты у флажка!",
                          "길이 열렸고 깃발에 도착했어요!", "道がひらけて、旗に着いた！", "الطريق مفتوح ووصلت إلى العلم!",
                          "La piste est libre et tu as atteint le drapeau !", "Il sentiero è libero e sei alla bandiera!",
                          "道路畅通，你到达了旗子处！", "Stien er fri, og du nåede flaget!"]},
}

LEVELS[41] = {
    "world": "jungle",
    "camera": (-4, 22),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (36, GROUND_Y)]),
    "vehicles": [vehicle("FireTruck", "FireTruck", 0)],
    "objects": [burning_tree("TreeA", 8), burning_tree("TreeB", 20), *palms((-8, 1.2), (13, 0.8), (28, 1.3))],
    "goals": [("fire", "TreeA/TrunkFire", "TreeA/CrownFire", "TreeB/TrunkFire", "TreeB/CrownFire")],
    "weather": "Sun",
    "intro": ["Lightning set the jungle alight! Put out both burning trees with the water cannon.",
              "बिजली से जंगल में आग लग गई! पानी की तोप से दोनों जलते पेड़ बुझाइए।",
              "Um raio incendiou a selva! Apague as duas árvores em chamas com o canhão de água.",
              "¡Un rayo ha incendiado la selva! Apaga los dos árboles en llamas con el cañón de agua.",
              "Ein Blitz hat den Dschungel entzündet! Lösche beide brennenden Bäume mit dem Wasserwerfer.",
              "Petir membakar hutan! Padamkan kedua pohon yang terbakar dengan meriam air.",
              "Lightning set the jungle on fire! Put out both burning trees with the water cannon.",
              "Молния подожгла джунгли! Потуши оба горящих дерева из водяной пушки.",
              "번개로 정글에 불이 났어요! 물대포로 불타는 나무 두 그루를 끄세요.",
              "かみなりでジャングルが燃えだした！放水銃で燃える木を二本とも消そう。",
              "أشعل البرق النار في الغابة! أطفئ الشجرتين المشتعلتين بمدفع الماء.",
              "La foudre a embrasé la jungle ! Éteins les deux arbres en feu avec le canon à eau.",
              "Un fulmine ha incendiato la giungla! Spegni i due alberi in fiamme con il cannone ad acqua.",
              "闪电点燃了丛林！用水炮扑灭两棵着火的树。",
              "Lynet har sat ild til junglen! Sluk begge brændende træer med vandkanonen."],
}

# The crane works on the river bank; the flood rises round its feet while it sets the crate down.
LEVELS[40] = {
    "world": "jungle",
    "camera": (-4, 8),
    "ground": walls([(-14, GROUND_Y), (26, GROUND_Y)]),
    "vehicles": [vehicle("Crane", "Crane", 0)],
    "objects": [flood(6, 40, 1.6), crate("Crate", 2.76), crate_outline("CrateOutline", 4.3),
                *palms((-7, 1.3), (9, 1.0), (14, 1.4))],
    "goals": [("arrange", "Crate")],
    "intro": ["The river is flooding the camp! Lift the crate onto its outline before the water reaches the red mark.",
              "नदी डेरे में भर रही है! पानी लाल निशान तक पहुँचे, उससे पहले क्रेट उठाकर उसकी रूपरेखा पर रखिए।",
              "O rio está inundando o acampamento! Coloque o caixote no contorno antes que a água chegue à marca vermelha.",
              "¡El río inunda el campamento! Pon la caja sobre su silueta antes de que el agua llegue a la marca roja.",
              "Der Fluss überschwemmt das Lager! Setze die Kiste auf ihren Umriss, bevor das Wasser die rote Marke erreicht.",
              "Sungai membanjiri perkemahan! Letakkan peti di garisnya sebelum air mencapai tanda merah.",
              "The river is flooding the camp! Set the crate on its outline before the water hits the red line.",
              "Река заливает лагерь! Поставь ящик на контур, пока вода не дошла до красной отметки.",
              "강물이 캠프로 밀려와요! 물이 빨간 선에 닿기 전에 상자를 윤곽선 위에 올리세요.",
              "川の水がキャンプにあふれてきた！水が赤い線に届く前に、木箱を枠の上に置こう。",
              "النهر يُغرق المخيّم! ضع الصندوق على حدوده قبل أن يبلغ الماء العلامة الحمراء.",
              "La rivière inonde le camp ! Pose la caisse sur son contour avant que l'eau n'atteigne la marque rouge.",
              "Il fiume allaga il campo! Metti la cassa sulla sua sagoma prima che l'acqua tocchi il segno rosso.",
              "河水正淹向营地！在水漫到红线之前，把箱子放到轮廓上。",
              "Floden oversvømmer lejren! Sæt kassen på dens omrids, før vandet når det røde mærke."],
}

# The crate rides on the boat's bow, against the cabin: the boat ferries it into the zone by the
# jetty, gently, or it slides off into the river.
LEVELS[35] = {
    "world": "jungle",
    "camera": (-4, 24),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y + 2.6), (-7, GROUND_Y + 2.6), (-5, GROUND_Y - 4), (35, GROUND_Y - 4),
                     (37, GROUND_Y + 2.6), (46, GROUND_Y + 2.6)]),
    "vehicles": [vehicle("Boat", "Boat", 0, GROUND_Y + 2 + BOAT_LIFT)],
    "objects": [*river(-6, 36, GROUND_Y + 2), crate("Crate", 1.32, GROUND_Y + 2.26),
                pit_zone("JettyZone", 28, GROUND_Y + 1.8), jetty("Jetty", 32, GROUND_Y + 2),
                *palms((-11, 1.3), (-8.5, 0.9), (40, 1.4), (43, 1.0), y=GROUND_Y + 2.6)],
    "goals": [("move", "Crate")],
    "intro": ["Ferry the crate down the river to the jetty. Go gently, or it slides into the water!",
              "क्रेट को नाव से नदी के रास्ते जेट्टी तक पहुँचाइए। धीरे चलिए, वरना वह पानी में फिसल जाएगा!",
              "Leve o caixote de barco até o cais. Vá com calma, ou ele escorrega para a água!",
              "Lleva la caja en la lancha hasta el embarcadero. ¡Con suavidad, o se caerá al agua!",
              "Bring die Kiste mit dem Boot zum Steg. Fahre sanft, sonst rutscht sie ins Wasser!",
              "Antarkan peti dengan perahu ke dermaga. Pelan-pelan, atau peti tergelincir ke air!",
              "Ferry the crate down the river to the dock. Easy does it, or it slides into the water!",
              "Перевези ящик на лодке к причалу. Аккуратно, иначе он соскользнёт в воду!",
              "배로 상자를 선착장까지 옮기세요. 살살 가지 않으면 물에 빠져요!",
              "ボートで木箱を桟橋まで運ぼう。そっと進まないと水に落ちるよ！",
              "انقل الصندوق بالقارب إلى الرصيف. تمهّل، وإلا انزلق في الماء!",
              "Transporte la caisse en bateau jusqu'au ponton. Doucement, ou elle glisse à l'eau !",
              "Porta la cassa in barca fino al pontile. Piano, o scivola in acqua!",
              "用船把箱子运到码头。慢慢开，不然它会滑进水里！",
              "Sejl kassen hen til bådebroen. Stille og roligt, ellers glider den i vandet!"],
    "texts": {"move": ["Delivered to the jetty!", "जेट्टी तक पहुँचा दिया!", "Entregue no cais!", "¡Entregada en el embarcadero!",
                       "Am Steg abgeliefert!", "Sampai di dermaga!", "Delivered to the dock!", "Доставлено к причалу!",
                       "선착장에 배달 완료!", "桟橋にとどけた！", "وصل إلى الرصيف!", "Livrée au ponton !",
                       "Consegnata al pontile!", "送到码头了！", "Leveret ved bådebroen!"]},
}

# The river again, longer and against the clock: hold on too long and the boat overshoots the flag.
LEVELS[39] = {
    "world": "jungle",
    "camera": (-4, 40),
    "arrow": "right",
    "time": 25,
    "ground": walls([(-14, GROUND_Y + 2.6), (-7, GROUND_Y + 2.6), (-5, GROUND_Y - 4), (51, GROUND_Y - 4),
                     (53, GROUND_Y + 2.6), (62, GROUND_Y + 2.6)]),
    "vehicles": [vehicle("Boat", "Boat", 0, GROUND_Y + 2 + BOAT_LIFT, detector=True)],
    "objects": [*river(-6, 52, GROUND_Y + 2), flag("JettyFlag", 44, GROUND_Y + 1.3), jetty("Jetty", 48, GROUND_Y + 2),
                *palms((-11, 1.3), (-8.5, 0.9), (56, 1.4), (59, 1.0), y=GROUND_Y + 2.6)],
    "goals": [("vehicle", "Boat/Hull/VehicleDetector")],
    "intro": ["The jetty is far down the river and the clock is ticking. Reach the flag in time!",
              "जेट्टी नदी में बहुत दूर है और घड़ी चल रही है। समय रहते झंडे तक पहुँचिए!",
              "O cais fica longe rio abaixo e o relógio está correndo. Chegue à bandeira a tempo!",
              "El embarcadero está lejos río abajo y el reloj corre. ¡Llega a la bandera a tiempo!",
              "Der Steg liegt weit flussabwärts und die Uhr läuft. Erreiche die Flagge rechtzeitig!",
              "Dermaganya jauh di hilir dan waktu terus berjalan. Capai bendera tepat waktu!",
              "The dock is far down the river and the clock is ticking. Make it to the flag in time!",
              "Причал далеко вниз по реке, а время идёт. Успей к флажку!",
              "선착장은 강 아래 멀리 있고 시간이 흐르고 있어요. 제시간에 깃발에 도착하세요!",
              "桟橋は川のずっと先で、時間はどんどん減っていく。時間内に旗へ着こう！",
              "الرصيف بعيد في أسفل النهر والوقت يمضي. اوصل إلى العلم في الوقت المحدد!",
              "Le ponton est loin en aval et le temps presse. Atteins le drapeau à temps !",
              "Il pontile è lontano lungo il fiume e il tempo scorre. Raggiungi la bandiera in tempo!",
              "码头在下游很远的地方，时间在流逝。及时赶到旗子处！",
              "Bådebroen ligger langt nede ad floden, og uret tikker. Nå flaget i tide!"],
}

# The saw excavator clears the tree on the bank, then the boat takes over on the river.
LEVELS[42] = {
    "world": "jungle",
    "camera": (-8, 32),
    "arrow": "right",
    "ground": walls([(-16, GROUND_Y), (6, GROUND_Y), (8, GROUND_Y - 5.5), (44, GROUND_Y - 5.5), (46, GROUND_Y),
                     (54, GROUND_Y)]),
    "vehicles": [vehicle("ExcavatorSaw", "SawExcavator", -8),
                 vehicle("Boat", "Boat", 11, GROUND_Y - 0.6 + BOAT_LIFT, detector=True)],
    "objects": [saw_tree("BankTree", 2), *river(7, 45, GROUND_Y - 0.6, depth=5.4), flag("JettyFlag", 37, GROUND_Y - 1.3),
                jetty("Jetty", 41, GROUND_Y - 0.6), *palms((-13, 1.3), (-3, 0.8), (49, 1.3), (52, 1.0))],
    "goals": [("destroy", "BankTree"), ("vehicle", "Boat/Hull/VehicleDetector")],
    "intro": ["Saw down the tree on the bank, then switch to the boat and sail to the jetty flag.",
              "किनारे का पेड़ काटिए, फिर नाव पर जाइए और जेट्टी वाले झंडे तक चलाइए।",
              "Serre a árvore da margem, depois troque para o barco e vá até a bandeira do cais.",
              "Tala el árbol de la orilla, luego cambia a la lancha y navega hasta la bandera del embarcadero.",
              "Säge den Baum am Ufer um, wechsle dann zum Boot und fahre zur Flagge am Steg.",
              "Tebang pohon di tepian, lalu ganti ke perahu dan berlayar ke bendera di dermaga.",
              "Saw down the tree on the bank, then switch to the boat and head for the dock flag.",
              "Спили дерево на берегу, потом пересядь в лодку и плыви к флажку у причала.",
              "강가의 나무를 벤 다음 배로 바꿔 타고 선착장 깃발까지 가세요.",
              "岸の木を切り倒したら、ボートに乗りかえて桟橋の旗まで進もう。",
              "اقطع الشجرة على الضفة، ثم انتقل إلى القارب وأبحر إلى علم الرصيف.",
              "Abats l'arbre de la berge, puis passe au bateau et file jusqu'au drapeau du ponton.",
              "Abbatti l'albero sulla riva, poi passa alla barca e vai alla bandiera del pontile.",
              "锯倒岸边的树，然后换乘小船，开到码头的旗子处。",
              "Fæld træet på bredden, skift så til båden, og sejl hen til flaget ved bådebroen."],
    "texts": {"destroy": ["The bank is clear! Now the boat.", "किनारा साफ़! अब नाव की बारी।", "Margem livre! Agora o barco.",
                          "¡Orilla despejada! Ahora la lancha.", "Das Ufer ist frei! Jetzt das Boot.",
                          "Tepian sudah bersih! Sekarang perahunya.", "The bank is clear! Now the boat.",
                          "Берег расчищен! Теперь лодка.", "강가가 정리됐어요! 이제 배 차례예요.", "岸がひらけた！次はボートだ。",
                          "الضفة خالية! والآن القارب.", "La berge est dégagée ! Maintenant, le bateau.",
                          "Riva sgombra! Ora la barca.", "岸边清理好了！现在开船。", "Bredden er ryddet! Nu båden."]},
}

# Two barrels into the pit and back up to the flag, while the river floods the clearing.
LEVELS[43] = {
    "world": "jungle",
    "camera": (-8, 16),
    "arrow": "right",
    "ground": walls([(-20, GROUND_Y), *pit(6.2, 4.0, 1.6), (26, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -8, detector=True)],
    "objects": [flood(3, 46, 2.2), barrel("BarrelA", -1), barrel("BarrelB", 1.5), pit_zone("Pit", 8.2, GROUND_Y - 1.6),
                flag("CampFlag", -13), *palms((-17.5, 1.2), (14, 1.2), (20, 1.0))],
    "goals": [("move", "BarrelA", "BarrelB"), ("vehicle", "Excavator/Body/VehicleDetector")],
    "intro": ["Push both barrels into the pit, then back up to the flag before the flood reaches the red mark.",
              "दोनों ड्रम गड्ढे में धकेलिए, फिर बाढ़ के लाल निशान तक पहुँचने से पहले पीछे जाकर झंडे तक पहुँचिए।",
              "Empurre os dois barris para o buraco e volte de ré até a bandeira antes que a água chegue à marca vermelha.",
              "Empuja los dos barriles al foso y vuelve marcha atrás a la bandera antes de que el agua llegue a la marca roja.",
              "Schiebe beide Fässer in die Grube und fahre rückwärts zur Flagge, bevor das Wasser die rote Marke erreicht.",
              "Dorong kedua tong ke lubang, lalu mundur ke bendera sebelum banjir mencapai tanda merah.",
              "Push both barrels into the pit, then back up to the flag before the water hits the red line.",
              "Столкни обе бочки в яму и вернись задним ходом к флажку, пока вода не дошла до красной отметки.",
              "드럼통 두 개를 구덩이에 밀어 넣고, 물이 빨간 선에 닿기 전에 후진해서 깃발로 가세요.",
              "たるを二つとも穴に押しこんで、水が赤い線に届く前にバックで旗まで戻ろう。",
              "ادفع البرميلين إلى الحفرة، ثم ارجع إلى العلم قبل أن يبلغ الماء العلامة الحمراء.",
              "Pousse les deux barils dans la fosse, puis recule jusqu'au drapeau avant que l'eau n'atteigne la marque rouge.",
              "Spingi i due barili nella buca, poi torna in retromarcia alla bandiera prima che l'acqua tocchi il segno rosso.",
              "把两个油桶推进坑里，然后在水漫到红线之前倒车回到旗子处。",
              "Skub begge tønder ned i hullet, og bak så hen til flaget, før vandet når det røde mærke."],
}

# The saw opens the trail, then the fire truck ahead puts out the burning tree, against the clock.
LEVELS[44] = {
    "world": "jungle",
    "camera": (-6, 22),
    "arrow": "right",
    "time": 90,
    "ground": walls([(-14, GROUND_Y), (34, GROUND_Y)]),
    "vehicles": [vehicle("ExcavatorSaw", "SawExcavator", -6), vehicle("FireTruck", "FireTruck", 12)],
    "objects": [saw_tree("FallenTree", 2), burning_tree("BurningTree", 20), *palms((-11, 1.3), (7, 0.8), (28, 1.2))],
    "goals": [("destroy", "FallenTree"), ("fire", "BurningTree/TrunkFire", "BurningTree/CrownFire")],
    "intro": ["Cut down the tree with the saw, then switch to the fire truck and put out the burning tree.",
              "आरी से पेड़ काटिए, फिर दमकल पर जाइए और जलता पेड़ बुझाइए।",
              "Derrube a árvore com a serra, depois troque para o caminhão de bombeiros e apague a árvore em chamas.",
              "Tala el árbol con la sierra, luego cambia al camión de bomberos y apaga el árbol en llamas.",
              "Fälle den Baum mit der Säge, wechsle dann zum Löschfahrzeug und lösche den brennenden Baum.",
              "Tebang pohon dengan gergaji, lalu ganti ke mobil pemadam dan padamkan pohon yang terbakar.",
              "Cut down the tree with the saw, then switch to the fire truck and put out the burning tree.",
              "Спили дерево пилой, потом пересядь в пожарную машину и потуши горящее дерево.",
              "톱으로 나무를 벤 다음 소방차로 바꿔 불타는 나무를 끄세요.",
              "のこぎりで木を切り倒したら、消防車に乗りかえて燃える木を消そう。",
              "اقطع الشجرة بالمنشار، ثم انتقل إلى سيارة الإطفاء وأطفئ الشجرة المشتعلة.",
              "Abats l'arbre avec la scie, puis passe au camion de pompiers et éteins l'arbre en feu.",
              "Abbatti l'albero con la sega, poi passa all'autopompa e spegni l'albero in fiamme.",
              "用电锯锯倒大树，然后换乘消防车，扑灭着火的树。",
              "Fæld træet med saven, skift så til brandbilen, og sluk det brændende træ."],
    "texts": {"destroy": ["Timber! Now the fire.", "पेड़ गिर गया! अब आग।", "Madeira! Agora o fogo.", "¡Árbol va! Ahora el fuego.",
                          "Baum fällt! Jetzt das Feuer.", "Tumbang! Sekarang apinya.", "Timber! Now the fire.",
                          "Дерево спилено! Теперь огонь.", "나무가 쓰러졌어요! 이제 불을 끄세요.", "木が倒れた！次は火だ。",
                          "سقطت الشجرة! والآن النار.", "L'arbre est abattu ! Maintenant, le feu.", "Albero giù! Ora il fuoco.",
                          "树倒了！现在去灭火。", "Træet er fældet! Nu ilden."]},
}

# The finale: the saw clears the bank, the boat crosses to the jetty, and the crane on the far bank
# sets the crate down while the flood rises round its yard.
LEVELS[45] = {
    "world": "jungle",
    "camera": (-14, 42),
    "arrow": "right",
    "ground": walls([(-22, GROUND_Y), (0, GROUND_Y), (2, GROUND_Y - 5.5), (32, GROUND_Y - 5.5), (34, GROUND_Y),
                     (56, GROUND_Y)]),
    "vehicles": [vehicle("ExcavatorSaw", "SawExcavator", -14),
                 vehicle("Boat", "Boat", 5, GROUND_Y - 0.6 + BOAT_LIFT, detector=True),
                 vehicle("Crane", "Crane", 40)],
    "objects": [saw_tree("BankTree", -6), *river(1, 33, GROUND_Y - 0.6, depth=5.4),
                flag("JettyFlag", 25, GROUND_Y - 1.3), jetty("Jetty", 29, GROUND_Y - 0.6),
                flood(46, 20, 4.5), crate("Crate", 42.76), crate_outline("CrateOutline", 44.3),
                *palms((-19, 1.3), (-10, 0.8), (36.5, 1.1), (51, 1.3))],
    "goals": [("destroy", "BankTree"), ("vehicle", "Boat/Hull/VehicleDetector"), ("arrange", "Crate")],
    "intro": ["Saw down the tree, sail the boat to the jetty, then set the crate down with the crane before the flood!",
              "पेड़ काटिए, नाव को जेट्टी तक ले जाइए, फिर बाढ़ से पहले क्रेन से क्रेट उसकी जगह रखिए!",
              "Serre a árvore, leve o barco ao cais e depois coloque o caixote com o guindaste antes da enchente!",
              "Tala el árbol, lleva la lancha al embarcadero y luego coloca la caja con la grúa antes de la crecida.",
              "Fälle den Baum, fahre das Boot zum Steg und setze dann vor der Flut die Kiste mit dem Kran ab!",
              "Tebang pohonnya, bawa perahu ke dermaga, lalu letakkan peti dengan derek sebelum banjir!",
              "Saw down the tree, take the boat to the dock, then set the crate down with the crane before the flood!",
              "Спили дерево, доведи лодку до причала и поставь ящик краном, пока не пришла вода!",
              "나무를 베고 배를 선착장까지 몬 다음, 홍수가 오기 전에 크레인으로 상자를 내려놓으세요!",
              "木を切り倒し、ボートで桟橋へ行き、水があふれる前にクレーンで木箱を置こう！",
              "اقطع الشجرة، وأوصل القارب إلى الرصيف، ثم ضع الصندوق بالرافعة قبل الفيضان!",
              "Abats l'arbre, mène le bateau au ponton, puis pose la caisse avec la grue avant la crue !",
              "Abbatti l'albero, porta la barca al pontile, poi posa la cassa con la gru prima della piena!",
              "锯倒大树，开船到码头，再在洪水来临前用起重机放好箱子！",
              "Fæld træet, sejl båden til bådebroen, og sæt så kassen med kranen, før vandet kommer!"],
    "texts": {"destroy": LEVELS[42]["texts"]["destroy"],
              "vehicle": ["At the jetty! Now the crane.", "जेट्टी पर! अब क्रेन।", "No cais! Agora o guindaste.",
                          "¡En el embarcadero! Ahora la grúa.", "Am Steg! Jetzt der Kran.", "Sampai di dermaga! Sekarang dereknya.",
                          "At the dock! Now the crane.", "У причала! Теперь кран.", "선착장 도착! 이제 크레인이에요.",
                          "桟橋に着いた！次はクレーンだ。", "عند الرصيف! والآن الرافعة.", "Au ponton ! Maintenant, la grue.",
                          "Al pontile! Ora la gru.", "到码头了！现在用起重机。", "Ved bådebroen! Nu kranen."]},
}

# A walker paces between the missile truck and the saw excavator: it goes for whichever machine is
# driven, so the truck must bring it down before the saw can go to work on the trees beyond.
LEVELS[38] = {
    "world": "jungle",
    "camera": (-4, 34),
    "arrow": "right",
    "ground": walls([(-12, GROUND_Y), (46, GROUND_Y)]),
    "vehicles": [vehicle("MissileTruck", "MissileTruck", -2), vehicle("ExcavatorSaw", "SawExcavator", 24)],
    "objects": [walker("Walker", 18, left=-1, right=2, size=2), saw_tree("TreeA", 30), saw_tree("TreeB", 38),
                *palms((-8, 1.2), (6, 0.8), (20, 1.1), (43, 1.3))],
    "goals": [("destroy", "TreeA", "TreeB")],
    "intro": ["A warrior guards the trees. Bring him down with the missile truck, then switch to the saw and cut both trees.",
              "एक योद्धा पेड़ों की रखवाली कर रहा है। मिसाइल ट्रक से उसे गिराइए, फिर आरी पर जाकर दोनों पेड़ काटिए।",
              "Um guerreiro vigia as árvores. Derrube-o com o caminhão de mísseis, depois troque para a serra e corte as duas árvores.",
              "Un guerrero vigila los árboles. Derríbalo con el camión de misiles, luego cambia a la sierra y tala los dos árboles.",
              "Ein Krieger bewacht die Bäume. Schalte ihn mit dem Raketenwagen aus, wechsle dann zur Säge und fälle beide Bäume.",
              "Seorang prajurit menjaga pepohonan. Jatuhkan dia dengan truk rudal, lalu ganti ke gergaji dan tebang kedua pohon.",
              "A warrior is guarding the trees. Take him down with the missile truck, then switch to the saw and cut both trees.",
              "Воин охраняет деревья. Сбей его ракетной машиной, потом пересядь на пилу и спили оба дерева.",
              "전사가 나무를 지키고 있어요. 미사일 트럭으로 쓰러뜨린 다음 톱으로 바꿔 나무 두 그루를 베세요.",
              "戦士が木を守っている。ミサイルトラックでたおしたら、のこぎりに乗りかえて木を二本切り倒そう。",
              "محارب يحرس الأشجار. أسقطه بشاحنة الصواريخ، ثم انتقل إلى المنشار واقطع الشجرتين.",
              "Un guerrier garde les arbres. Abats-le avec le camion lance-missiles, puis passe à la scie et coupe les deux arbres.",
              "Un guerriero sorveglia gli alberi. Abbattilo con il camion lanciamissili, poi passa alla sega e taglia i due alberi.",
              "一名战士守着树林。用导弹车把他打倒，再换电锯把两棵树锯倒。",
              "En kriger vogter træerne. Skyd ham ned med missilbilen, skift så til saven, og fæld begge træer."],
}

# It rains in the jungle unless a level says otherwise.
for _level in LEVELS.values():
    _level.setdefault("weather", "Rain")

# The hint window's page of each level.
for _number, _hint in {31: "cutTree", 32: "cutTree", 33: "moveObject", 34: "cutTree", 35: "moveObject",
                       36: "moveObject", 37: "moveObject", 38: "cutTree", 39: "moveObject", 40: "arrangeObject",
                       41: "fireTruck", 42: "cutTree", 43: "moveObject", 44: "cutTree", 45: "cutTree"}.items():
    LEVELS[_number]["hint"] = _hint
