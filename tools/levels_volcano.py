"""The volcano, levels 61 to 75: lava, burning volcano rocks, fireballs and flame jets, one at a time
(docs/levels.md)."""

from levelgen import GROUND_Y, flag, instance, pit, rock, vehicle, walls

LEVELS = {}

# Every volcano level: the dark land under a red sky, smoke drifting by and the rumble of lava.
VOLCANO = {"world": "volcano", "weather": "Fog", "ambience": "volcano"}


def lava(name, x, floor):
    """A lava pool filling a pit whose floor is at `floor`, its surface just under the rim."""
    return instance("Lava", name, x, floor + 0.4)


def volcano_rock(name, x, y=GROUND_Y):
    return instance("VolcanoRock", name, x, y + 1.2)


def flame_jet(name, x, y=GROUND_Y, interval=3):
    """A nozzle in the ground that fires every `interval` seconds (a burst lasts a little over one)."""
    return instance("FlameJet", name, x, y + 0.2,
                    overrides={"Flame": {"components": {"flamethrower": {"flameInterval": interval}}}})


def fireball_launcher(x, floor, force=900):
    """A launcher on a pit floor; `force` sets how high its fireball leaps. Its fireball rests only
    in a launcher of the template's name, so every launcher keeps it."""
    return instance("FireballLauncher", "fireBall", x, floor + 0.55,
                    overrides={"Fireball": {"transform": {"position": [0, 1.5]}, "components": {"fireBall": {"force": force}}}})



LEVELS[61] = {
    **VOLCANO,
    "camera": (-4, 18),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (11, GROUND_Y)] + pit(11, 4.4, 0.7)[1:] + [(28, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -6, detector=True)],
    "objects": [flag("LavaFlag", 7), lava("LavaPool", 13.2, GROUND_Y - 0.7),
                rock("RockA", -10, size=1.1), rock("RockB", 20, size=0.8), rock("RockC", 24, size=1.3)],
    "goals": [("vehicle", "Excavator/Body/VehicleDetector")],
    "intro": ["Lava burns everything it touches! Stop at the flag before the lava pool.",
              "लावा जो छूता है उसे जला देता है! लावा के तालाब से पहले झंडे पर रुकिए।",
              "A lava queima tudo o que toca! Pare na bandeira antes da poça de lava.",
              "¡La lava quema todo lo que toca! Para en la bandera antes del charco de lava.",
              "Lava verbrennt alles, was sie berührt! Halte an der Flagge vor dem Lavasee.",
              "Lava membakar apa pun yang disentuhnya! Berhentilah di bendera sebelum kolam lava.",
              "Lava burns anything it touches! Stop at the flag before the lava pool.",
              "Лава сжигает всё, чего касается! Остановись у флажка перед лавовым озером.",
              "용암은 닿는 것을 모두 태워요! 용암 웅덩이 앞의 깃발에서 멈추세요.",
              "溶岩にふれると燃えてしまう！溶岩だまりの手前の旗で止まろう。",
              "الحمم تحرق كل ما تلمسه! توقّف عند العلم قبل بركة الحمم.",
              "La lave brûle tout ce qu'elle touche ! Arrête-toi au drapeau avant la mare de lave.",
              "La lava brucia tutto ciò che tocca! Fermati alla bandiera prima della pozza di lava.",
              "岩浆碰到什么就烧什么！在岩浆池前的旗子处停下。",
              "Lava brænder alt, den rører! Stop ved flaget før lavasøen."],
}

LEVELS[62] = {
    **VOLCANO,
    "camera": (-4, 20),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (30, GROUND_Y)]),
    "vehicles": [vehicle("FireTruck", "FireTruck", 0)],
    "objects": [volcano_rock("HotRockA", 9), volcano_rock("HotRockB", 18),
                rock("RockA", -8, size=1.2), rock("RockB", 24, size=0.9)],
    "goals": [("fire", "HotRockA", "HotRockB")],
    "intro": ["Glowing rocks have fallen from the volcano. Cool them both down with the water cannon.",
              "ज्वालामुखी से दहकती चट्टानें गिरी हैं। पानी की तोप से दोनों को ठंडा कीजिए।",
              "Rochas em brasa caíram do vulcão. Esfrie as duas com o canhão de água.",
              "Del volcán han caído rocas al rojo vivo. Enfría las dos con el cañón de agua.",
              "Glühende Felsen sind vom Vulkan gefallen. Kühle beide mit der Wasserkanone ab.",
              "Batu membara jatuh dari gunung berapi. Dinginkan keduanya dengan meriam air.",
              "Red-hot rocks fell from the volcano. Cool them both down with the water cannon.",
              "С вулкана упали раскалённые камни. Остуди оба водомётом.",
              "화산에서 시뻘건 바위가 떨어졌어요. 물대포로 두 바위를 식히세요.",
              "火山から真っ赤な岩が落ちてきた。放水で両方とも冷やそう。",
              "سقطت صخور متوهجة من البركان. برّد الصخرتين بمدفع الماء.",
              "Des rochers brûlants sont tombés du volcan. Refroidis-les tous les deux avec la lance à eau.",
              "Dal vulcano sono cadute rocce incandescenti. Raffreddale entrambe con il cannone ad acqua.",
              "火山上掉下了炽热的岩石。用水炮把两块都冷却下来。",
              "Glødende sten er faldet ned fra vulkanen. Køl dem begge ned med vandkanonen."],
}

LEVELS[63] = {
    **VOLCANO,
    "camera": (-4, 22),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (8, GROUND_Y)] + pit(8, 1.2, 1.5)[1:] + [(32, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", 0, detector=True)],
    "objects": [fireball_launcher(8.6, GROUND_Y - 1.5), flag("FarFlag", 18),
                rock("RockA", -9, size=1.0), rock("RockB", 25, size=1.2)],
    "goals": [("vehicle", "Excavator/Body/VehicleDetector")],
    "intro": ["A fireball leaps out of the crack! Wait until it falls back, then drive over to the flag.",
              "दरार से आग का गोला उछलता है! उसके वापस गिरने तक रुकिए, फिर झंडे तक चलाइए।",
              "Uma bola de fogo salta da fenda! Espere ela cair de volta e siga até a bandeira.",
              "¡Una bola de fuego salta de la grieta! Espera a que caiga y cruza hasta la bandera.",
              "Aus dem Spalt springt ein Feuerball! Warte, bis er zurückfällt, dann fahr hinüber zur Flagge.",
              "Bola api melompat dari celah! Tunggu sampai jatuh lagi, lalu menyeberang ke bendera.",
              "A fireball jumps out of the crack! Wait for it to drop back, then drive across to the flag.",
              "Из трещины выпрыгивает огненный шар! Подожди, пока он упадёт, и проезжай к флажку.",
              "틈에서 불덩이가 튀어 올라요! 다시 떨어지면 건너서 깃발까지 가세요.",
              "割れ目から火の玉が飛び出す！落ちるのを待ってから旗まで渡ろう。",
              "كرة نار تقفز من الشق! انتظر حتى تسقط ثم اعبر إلى العلم.",
              "Une boule de feu jaillit de la faille ! Attends qu'elle retombe, puis traverse jusqu'au drapeau.",
              "Una palla di fuoco salta fuori dalla crepa! Aspetta che ricada, poi attraversa fino alla bandiera.",
              "裂缝里会蹦出火球！等它落回去，再开过去到旗子那里。",
              "En ildkugle springer op af sprækken! Vent, til den falder ned igen, og kør så over til flaget."],
}

LEVELS[64] = {
    **VOLCANO,
    "camera": (-4, 24),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (34, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -4, detector=True)],
    "objects": [flame_jet("FlameJet", 8, interval=5),
                flag("FarFlag", 20), rock("RockA", -9, size=1.0), rock("RockB", 27, size=1.1)],
    "goals": [("vehicle", "Excavator/Body/VehicleDetector")],
    "intro": ["Flame jets blaze from the ground now and then. Slip past while they rest and reach the flag.",
              "ज़मीन से बीच-बीच में आग की लपटें निकलती हैं। जब वे रुकें, तब निकलकर झंडे तक पहुँचिए।",
              "Jatos de fogo saem do chão de vez em quando. Passe quando pararem e chegue à bandeira.",
              "Del suelo salen llamaradas de vez en cuando. Pasa cuando se apaguen y llega a la bandera.",
              "Ab und zu schießen Flammen aus dem Boden. Fahr vorbei, wenn sie ruhen, und erreiche die Flagge.",
              "Semburan api keluar dari tanah sesekali. Lewati saat padam dan capai bendera.",
              "Flame jets shoot out of the ground every so often. Sneak past while they're off and reach the flag.",
              "Из земли время от времени бьёт пламя. Проскочи, пока оно затихло, и доберись до флажка.",
              "땅에서 가끔 불길이 솟아요. 불길이 멈췄을 때 지나가 깃발에 도착하세요.",
              "地面からときどき炎が噴き出す。止まっているすきに通り抜けて旗まで行こう。",
              "تنطلق ألسنة اللهب من الأرض بين حين وآخر. مرّ حين تهدأ ووصل إلى العلم.",
              "Des jets de flammes jaillissent du sol de temps en temps. Passe quand ils s'arrêtent et rejoins le drapeau.",
              "Ogni tanto dal terreno escono getti di fuoco. Passa quando si fermano e raggiungi la bandiera.",
              "地面时不时喷出火焰。趁火停下时冲过去，到达旗子那里。",
              "Flammer slår op af jorden en gang imellem. Smut forbi, mens de hviler, og nå flaget."],
}


# ---- levels 65, 68, 71, 74, 75: the fire helicopter ----

from levelgen import VEHICLE_LIFT, burning_tree, concrete_form, fire  # noqa: E402

# The fire helicopter stands on its skids.
VEHICLE_LIFT["FireHelicopter"] = 0.8


def shelf(x, width, height):
    """The surface points of a flat-topped rock shelf `height` high whose left foot is at x."""
    return [(x, GROUND_Y), (x + 1.2, GROUND_Y + height), (x + width - 1.2, GROUND_Y + height), (x + width, GROUND_Y)]


LEVELS[65] = {
    **VOLCANO,
    "camera": (-6, 26),
    "arrow": "right",
    "hint": "fireHelicopter",
    "ground": walls([(-14, GROUND_Y), (6, GROUND_Y)] + shelf(6, 14, 3)[1:] + [(34, GROUND_Y)]),
    "vehicles": [vehicle("FireHelicopter", "FireHelicopter", -4)],
    "objects": [fire("ShelfFireA", 10.5, GROUND_Y + 3), fire("ShelfFireB", 15.5, GROUND_Y + 3),
                rock("RockA", -10, size=1.1), rock("RockB", 25, size=1.0), rock("RockC", 29, size=0.8)],
    "goals": [("fire", "ShelfFireA", "ShelfFireB")],
    "intro": ["Fires burn up on the rock shelf where no truck can go. Fly over in the fire helicopter and spray them out.",
              "चट्टान की ऊँची पट्टी पर आग लगी है, जहाँ कोई ट्रक नहीं पहुँचता। दमकल हेलिकॉप्टर से उड़कर पानी से बुझाइए।",
              "Há fogo no alto da rocha, onde nenhum caminhão chega. Voe com o helicóptero de bombeiros e apague tudo.",
              "Hay fuego en lo alto de la roca, donde no llega ningún camión. Vuela con el helicóptero de bomberos y apágalo.",
              "Oben auf dem Felsabsatz brennt es, dort kommt kein Wagen hin. Flieg mit dem Löschhubschrauber hin und lösche.",
              "Api menyala di atas tebing batu yang tak bisa dicapai truk. Terbangkan helikopter pemadam dan semprot apinya.",
              "Fires are burning up on the rock ledge where no truck can reach. Fly the fire helicopter over and hose them out.",
              "На высоком уступе горит огонь, туда не доехать ни одной машине. Лети на пожарном вертолёте и потуши его.",
              "트럭이 못 가는 바위 턱 위에 불이 났어요. 소방 헬리콥터로 날아가 물을 뿌려 끄세요.",
              "トラックが行けない岩棚の上で火が燃えている。消防ヘリで飛んでいって消そう。",
              "تشتعل النيران فوق الصخرة حيث لا تصل أي شاحنة. طِر بمروحية الإطفاء وأطفئها بالماء.",
              "Des feux brûlent sur la corniche, là où aucun camion ne passe. Vole avec l'hélicoptère bombardier d'eau et éteins-les.",
              "Sulla sporgenza di roccia c'è fuoco dove nessun camion arriva. Vola con l'elicottero antincendio e spegnilo.",
              "岩台上着火了，卡车开不上去。驾驶消防直升机飞过去把火浇灭。",
              "Der brænder oppe på klippehylden, hvor ingen bil kan komme. Flyv derover i brandhelikopteren og sluk ilden."],
}


LEVELS[68] = {
    **VOLCANO,
    "camera": (-6, 28, 0.9, 2),
    "arrow": "right",
    "hint": "fireHelicopter",
    "ground": walls([(-14, GROUND_Y), (4, GROUND_Y)] + pit(4, 1.2, 1.5)[1:] + [(15.5, GROUND_Y)] + pit(15.5, 1.2, 1.5)[1:] +
                    [(34, GROUND_Y)]),
    "vehicles": [vehicle("FireHelicopter", "FireHelicopter", -4)],
    "objects": [fireball_launcher(4.6, GROUND_Y - 1.5, force=620), fireball_launcher(16.1, GROUND_Y - 1.5, force=620),
                fire("FireA", 12.5), fire("FireB", 24.5),
                rock("RockA", -10, size=1.0), rock("RockB", 29, size=1.2)],
    "goals": [("fire", "FireA", "FireB")],
    "intro": ["Fireballs leap out of the cracks beside the fires. Keep out of their way and put both fires out.",
              "आग के पास की दरारों से आग के गोले उछलते हैं। उनसे बचते हुए दोनों आग बुझाइए।",
              "Bolas de fogo saltam das fendas ao lado do fogo. Desvie delas e apague os dois incêndios.",
              "De las grietas junto al fuego saltan bolas de fuego. Esquívalas y apaga los dos fuegos.",
              "Neben den Feuern springen Feuerbälle aus den Spalten. Weich ihnen aus und lösche beide Feuer.",
              "Bola api melompat dari celah di samping api. Hindari bola api itu dan padamkan kedua api.",
              "Fireballs jump out of the cracks next to the fires. Stay out of their way and put both fires out.",
              "Из трещин рядом с огнём выпрыгивают огненные шары. Уворачивайся от них и потуши оба пожара.",
              "불 옆의 틈에서 불덩이가 튀어 올라요. 불덩이를 피하면서 두 불을 모두 끄세요.",
              "火のそばの割れ目から火の玉が飛び出す。よけながら二つの火を消そう。",
              "تقفز كرات النار من الشقوق بجانب الحرائق. ابتعد عن طريقها وأطفئ الحريقين.",
              "Des boules de feu jaillissent des failles près des feux. Évite-les et éteins les deux feux.",
              "Dalle crepe accanto al fuoco saltano palle di fuoco. Evitale e spegni entrambi gli incendi.",
              "火堆旁的裂缝里会蹦出火球。躲开它们，把两处火都扑灭。",
              "Ildkugler springer op af sprækkerne ved brandene. Hold dig fra dem, og sluk begge brande."],
}

LEVELS[71] = {
    **VOLCANO,
    "camera": (-6, 28),
    "arrow": "right",
    "hint": "fireHelicopter",
    "ground": walls([(-14, GROUND_Y), (36, GROUND_Y)]),
    "vehicles": [vehicle("FireHelicopter", "FireHelicopter", -4)],
    "objects": [flame_jet("FlameJetA", 7, interval=3), burning_tree("TreeA", 11),
                flame_jet("FlameJetB", 18, interval=4), burning_tree("TreeB", 22),
                rock("RockA", -10, size=1.0), rock("RockB", 30, size=1.1)],
    "goals": [("fire", "TreeA/TrunkFire", "TreeA/CrownFire", "TreeB/TrunkFire", "TreeB/CrownFire")],
    "intro": ["The trees are on fire, and flame jets blaze in front of them. Fly above the flames and save both trees.",
              "पेड़ जल रहे हैं और उनके आगे ज़मीन से लपटें उठती हैं। लपटों के ऊपर उड़कर दोनों पेड़ बचाइए।",
              "As árvores estão pegando fogo e jatos de chamas saem na frente delas. Voe acima das chamas e salve as duas.",
              "Los árboles arden y delante de ellos salen llamaradas. Vuela por encima de las llamas y salva los dos.",
              "Die Bäume brennen, und davor schießen Flammen aus dem Boden. Flieg über die Flammen und rette beide Bäume.",
              "Pohon-pohon terbakar dan semburan api keluar di depannya. Terbang di atas api dan selamatkan kedua pohon.",
              "The trees are burning and flame jets shoot up in front of them. Fly over the flames and save both trees.",
              "Деревья горят, а перед ними из земли бьёт пламя. Лети над огнём и спаси оба дерева.",
              "나무에 불이 붙었고 그 앞에서 불길이 솟아요. 불길 위로 날아서 두 나무를 구하세요.",
              "木が燃えていて、その手前から炎が噴き出す。炎の上を飛んで二本とも助けよう。",
              "الأشجار تحترق وألسنة اللهب تنطلق أمامها. طِر فوق اللهب وأنقذ الشجرتين.",
              "Les arbres brûlent et des jets de flammes jaillissent devant eux. Vole au-dessus des flammes et sauve les deux arbres.",
              "Gli alberi bruciano e davanti a loro escono getti di fuoco. Vola sopra le fiamme e salva entrambi gli alberi.",
              "树着火了，树前还有火焰喷出。从火焰上方飞过去，救下两棵树。",
              "Træerne brænder, og foran dem slår flammer op af jorden. Flyv over flammerne, og red begge træer."],
}

LEVELS[74] = {
    **VOLCANO,
    "camera": (-8, 30),
    "arrow": "right",
    "hint": "fireHelicopter",
    "ground": walls([(-14, GROUND_Y), (13, GROUND_Y)] + pit(13, 4.4, 0.7)[1:] + [(18.5, GROUND_Y)] +
                    shelf(18.5, 9, 2.5)[1:] + [(36, GROUND_Y)]),
    "vehicles": [vehicle("FireHelicopter", "FireHelicopter", -9), vehicle("ConcretePourer", "ConcretePourer", -2)],
    "objects": [flame_jet("FlameJet", 3, interval=7), concrete_form("ConcreteForm", 10),
                lava("LavaPool", 15.2, GROUND_Y - 0.7), fire("ShelfFire", 23, GROUND_Y + 2.5),
                rock("RockA", -12, size=1.0), rock("RockB", 31, size=1.2)],
    "goals": [("fire", "ShelfFire"), ("concrete", "ConcreteForm")],
    "intro": ["Put out the fire on the rock shelf with the helicopter. Then switch to the pourer, slip past the flame jet and fill the mould.",
              "हेलिकॉप्टर से चट्टान की पट्टी पर लगी आग बुझाइए। फिर कंक्रीट गाड़ी चुनिए, लपटों से बचकर निकलिए और साँचा भरिए।",
              "Apague o fogo na rocha com o helicóptero. Depois troque para a betoneira, passe pelo jato de fogo e encha a forma.",
              "Apaga el fuego de la roca con el helicóptero. Luego cambia a la hormigonera, esquiva la llamarada y llena el molde.",
              "Lösche mit dem Hubschrauber das Feuer auf dem Felsabsatz. Dann wechsle zum Betonfahrzeug, fahr an der Flamme vorbei und fülle die Schalung.",
              "Padamkan api di tebing dengan helikopter. Lalu pindah ke truk beton, lewati semburan api, dan isi cetakannya.",
              "Put out the fire on the rock ledge with the helicopter. Then switch to the pourer, sneak past the flame jet and fill the form.",
              "Потуши вертолётом огонь на уступе. Потом переключись на бетономешалку, проскочи мимо пламени и залей опалубку.",
              "헬리콥터로 바위 턱의 불을 끄세요. 그다음 타설 차로 바꿔 불길을 피해 지나가서 거푸집을 채우세요.",
              "ヘリで岩棚の火を消そう。次にコンクリート車に切り替え、炎のすきに通り抜けて型枠を満たそう。",
              "أطفئ النار على الصخرة بالمروحية. ثم انتقل إلى شاحنة الخرسانة وتجاوز اللهب واملأ القالب.",
              "Éteins le feu sur la corniche avec l'hélicoptère. Passe ensuite à la bétonnière, évite le jet de flammes et remplis le coffrage.",
              "Spegni con l'elicottero il fuoco sulla roccia. Poi passa all'autobetoniera, supera il getto di fuoco e riempi la cassaforma.",
              "先用直升机扑灭岩台上的火。再换成混凝土车，避开火焰，把模具灌满。",
              "Sluk ilden på klippehylden med helikopteren. Skift så til betonbilen, smut forbi flammen, og fyld formen."],
}

LEVELS[75] = {
    **VOLCANO,
    "camera": (-12, 42),
    "arrow": "right",
    "hint": "fireHelicopter",
    "ground": walls([(-16, GROUND_Y), (12, GROUND_Y)] + pit(12, 1.2, 1.5)[1:] + [(26, GROUND_Y)] + pit(26, 4.4, 0.7)[1:] +
                    [(31.5, GROUND_Y)] + shelf(31.5, 9, 3)[1:] + [(46, GROUND_Y)]),
    "vehicles": [vehicle("FireHelicopter", "FireHelicopter", 15), vehicle("FireTruck", "FireTruck", -6),
                 vehicle("WheeledExcavator", "Excavator", 2, detector=True)],
    "objects": [fire("RoadFire", 10), fireball_launcher(12.6, GROUND_Y - 1.5), flame_jet("FlameJet", 19.5, interval=7),
                flag("LavaFlag", 23.5), lava("LavaPool", 28.2, GROUND_Y - 0.7), fire("ShelfFire", 36, GROUND_Y + 3),
                rock("RockA", -14, size=1.1), rock("RockB", 43, size=1.0)],
    "goals": [("fire", "ShelfFire", "RoadFire"), ("vehicle", "Excavator/Body/VehicleDetector")],
    "intro": ["Eruption! Put out the fire beyond the lava with the helicopter and the road fire with the truck, then take the excavator to the flag.",
              "ज्वालामुखी फट रहा है! लावा के पार की आग हेलिकॉप्टर से और सड़क की आग ट्रक से बुझाइए, फिर खुदाई मशीन को झंडे तक ले जाइए।",
              "O vulcão entrou em erupção! Apague o fogo além da lava com o helicóptero e o da estrada com o caminhão, depois leve a escavadeira à bandeira.",
              "¡El volcán entra en erupción! Apaga el fuego tras la lava con el helicóptero y el del camino con el camión, y lleva la excavadora a la bandera.",
              "Der Vulkan bricht aus! Lösche das Feuer hinter der Lava per Hubschrauber, das auf dem Weg per Löschwagen, dann fahr den Bagger zur Flagge.",
              "Gunung meletus! Padamkan api di seberang lava dengan helikopter dan api di jalan dengan truk, lalu bawa ekskavator ke bendera.",
              "Eruption! Put out the fire past the lava with the helicopter and the road fire with the truck, then drive the excavator to the flag.",
              "Вулкан извергается! Потуши вертолётом огонь за лавой, а пожарной машиной огонь на дороге, потом доведи экскаватор до флажка.",
              "화산이 폭발해요! 용암 너머의 불은 헬리콥터로, 길 위의 불은 소방차로 끄고, 굴착기를 깃발까지 몰고 가세요.",
              "火山が噴火した！溶岩の向こうの火はヘリで、道の火は消防車で消して、ショベルカーを旗まで運ぼう。",
              "البركان يثور! أطفئ النار خلف الحمم بالمروحية ونار الطريق بالشاحنة، ثم قُد الحفّارة إلى العلم.",
              "Le volcan entre en éruption ! Éteins le feu au-delà de la lave avec l'hélicoptère et celui de la route avec le camion, puis mène la pelleteuse au drapeau.",
              "Il vulcano erutta! Spegni il fuoco oltre la lava con l'elicottero e quello sulla strada con il camion, poi porta l'escavatore alla bandiera.",
              "火山爆发了！用直升机扑灭岩浆那边的火，用消防车扑灭路上的火，再把挖掘机开到旗子那里。",
              "Vulkanen er i udbrud! Sluk ilden bag lavaen med helikopteren og ilden på vejen med brandbilen, og kør så gravemaskinen hen til flaget."],
}


# ---- levels 66, 67, 69, 70, 72, 73 ----

from levelgen import barrel, burning_tree, concrete_form, crate, crate_outline, fire, pit_zone  # noqa: E402

# The fire truck beside lava: a burning tree on each side of a lava pool. From the pool's edge a level
# hose reaches only the far tree's trunk; raised, it reaches the crown.
LEVELS[66] = {
    **VOLCANO,
    "camera": (-4, 22),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (11.5, GROUND_Y)] + pit(11.5, 4.4, 0.7)[1:] + [(30, GROUND_Y)]),
    "vehicles": [vehicle("FireTruck", "FireTruck", 0)],
    "objects": [burning_tree("TreeA", 8), lava("LavaPool", 13.7, GROUND_Y - 0.7), burning_tree("TreeB", 18),
                rock("RockA", -9, size=1.1), rock("RockB", 24, size=0.9)],
    "goals": [("fire", "TreeA/TrunkFire", "TreeA/CrownFire", "TreeB/TrunkFire", "TreeB/CrownFire")],
    "hint": "fireTruck",
    "intro": ["Lava sparks set two trees alight. Stay out of the lava: raise the hose to reach the far treetop!",
              "लावा की चिंगारियों से दो पेड़ जल उठे। लावा से दूर रहिए: दूर वाले पेड़ की चोटी तक पहुँचने के लिए पाइप ऊपर उठाइए!",
              "Faíscas da lava incendiaram duas árvores. Fique longe da lava: levante a mangueira para alcançar a copa distante!",
              "Las chispas de la lava han prendido dos árboles. No entres en la lava: sube la manguera para llegar a la copa lejana.",
              "Lavafunken haben zwei Bäume entzündet. Bleib aus der Lava: heb den Schlauch, um die ferne Baumkrone zu erreichen!",
              "Percikan lava membakar dua pohon. Jauhi lava: angkat selangnya untuk menjangkau puncak pohon yang jauh!",
              "Lava sparks lit two trees on fire. Stay out of the lava: raise the hose to reach the far treetop!",
              "Искры лавы подожгли два дерева. Не заезжай в лаву: подними шланг, чтобы достать до дальней кроны!",
              "용암 불똥에 나무 두 그루가 불탔어요. 용암에 들어가지 말고, 호스를 올려 먼 나무 꼭대기까지 닿게 하세요!",
              "溶岩の火の粉で木が二本燃えだした。溶岩には入らずに、ホースを上げて遠くの木のてっぺんをねらおう！",
              "أشعلت شرارات الحمم شجرتين. ابتعد عن الحمم: ارفع الخرطوم لتصل إلى قمة الشجرة البعيدة!",
              "Des étincelles de lave ont enflammé deux arbres. Reste hors de la lave : lève la lance pour atteindre la cime lointaine !",
              "Le scintille della lava hanno incendiato due alberi. Stai lontano dalla lava: alza la manichetta per arrivare alla chioma lontana!",
              "岩浆的火星点燃了两棵树。别开进岩浆：抬高水管，够到远处的树冠！",
              "Gnister fra lavaen har sat ild til to træer. Hold dig fra lavaen: løft slangen for at nå den fjerne trætop!"],
}

# The pour beside lava: the mould stands at the edge of a pool, so the pourer must stop against it.
LEVELS[67] = {
    **VOLCANO,
    "camera": (-4, 14),
    "arrow": "right",
    "ground": walls([(-14, GROUND_Y), (8, GROUND_Y)] + pit(8, 4.4, 0.7)[1:] + [(28, GROUND_Y)]),
    "vehicles": [vehicle("ConcretePourer", "ConcretePourer", 0)],
    "objects": [concrete_form("ConcreteForm", 6), lava("LavaPool", 10.2, GROUND_Y - 0.7),
                volcano_rock("HotRock", 17), rock("RockA", -8, size=1.0)],
    "goals": [("concrete", "ConcreteForm")],
    "intro": ["Fill the mould at the edge of the lava. Drive up gently: one wheel too far and the pourer burns!",
              "लावा के किनारे रखा साँचा भरिए। धीरे से आगे बढ़िए: ज़रा भी आगे गए तो मशीन जल जाएगी!",
              "Encha a forma na beira da lava. Avance devagar: um pouco demais e a betoneira queima!",
              "Llena el molde al borde de la lava. Acércate despacio: un poco de más y la hormigonera se quema.",
              "Fülle die Schalung am Rand der Lava. Fahr sachte heran: ein Stück zu weit, und der Mischer verbrennt!",
              "Isi cetakan di tepi lava. Maju pelan-pelan: kelewatan sedikit, truk molen terbakar!",
              "Fill the form at the edge of the lava. Ease up to it: one wheel too far and the mixer burns!",
              "Залей опалубку на краю лавы. Подъезжай осторожно: чуть дальше, и бетономешалка сгорит!",
              "용암 가장자리의 거푸집을 채우세요. 살살 다가가세요. 조금만 더 가면 레미콘이 타 버려요!",
              "溶岩のふちの型枠をいっぱいにしよう。そっと近づいて。行きすぎると車が燃えちゃう！",
              "املأ القالب عند حافة الحمم. اقترب بهدوء: خطوة زائدة وتحترق الخلاطة!",
              "Remplis le coffrage au bord de la lave. Approche doucement : un peu trop loin et la bétonnière brûle !",
              "Riempi la cassaforma sul bordo della lava. Avvicinati piano: un po' troppo e l'autobetoniera brucia!",
              "把岩浆边上的模具灌满。慢慢开过去：多走一点，搅拌车就会烧掉！",
              "Fyld formen ved kanten af lavaen. Kør stille og roligt frem: lidt for langt, og blanderen brænder!"],
}

# Barrels pushed into a pit past a flame jet: wait for a burst to end, then push them over in one go.
LEVELS[69] = {
    **VOLCANO,
    "camera": (-8, 16),
    "arrow": "right",
    "ground": walls([(-20, GROUND_Y), *pit(6.2, 4.0, 1.6), (26, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -10)],
    "objects": [flame_jet("FlameJet", -3.2, interval=5), barrel("BarrelA", -1), barrel("BarrelB", 1.5),
                pit_zone("Pit", 8.2, GROUND_Y - 1.6), volcano_rock("HotRock", 15), rock("RockA", -16, size=1.1),
                rock("RockB", 21, size=0.9)],
    "goals": [("move", "BarrelA", "BarrelB")],
    "hint": "moveObject",
    "intro": ["Push both barrels into the pit. A flame jet stands in the way: go just after it dies down.",
              "दोनों बैरल गड्ढे में धकेलिए। रास्ते में आग की लपट है: उसके बुझते ही निकलिए।",
              "Empurre os dois barris para o buraco. Há um jato de fogo no caminho: passe logo depois que ele apagar.",
              "Empuja los dos barriles al hoyo. Hay una llamarada en el camino: pasa justo cuando se apague.",
              "Schieb beide Fässer in die Grube. Eine Stichflamme ist im Weg: fahr los, sobald sie erlischt.",
              "Dorong kedua tong ke lubang. Ada semburan api di jalan: lewat tepat setelah apinya padam.",
              "Push both barrels into the pit. There's a flame jet in the way: go right after it dies down.",
              "Столкни обе бочки в яму. На пути огненная струя: проезжай сразу, как она погаснет.",
              "두 통을 구덩이에 밀어 넣으세요. 길에 불길이 있어요. 불길이 멎자마자 지나가세요.",
              "たるを二つとも穴に押しこもう。とちゅうに炎の噴き出し口がある。炎が消えたらすぐに進もう。",
              "ادفع البرميلين إلى الحفرة. في الطريق نافورة لهب: انطلق فور أن تخمد.",
              "Pousse les deux tonneaux dans la fosse. Un jet de flammes barre la route : passe dès qu'il s'éteint.",
              "Spingi i due barili nella buca. C'è un getto di fuoco sulla strada: passa appena si spegne.",
              "把两个油桶推进坑里。路上有喷火口：火一灭就冲过去。",
              "Skub begge tønder ned i hullet. En flammestråle er i vejen: kør, lige når den slukker."],
}

DRIVE_ON = ["The fire is out! Now switch to the excavator.", "आग बुझ गई! अब एक्सकेवेटर पर जाइए।",
            "O fogo apagou! Agora troque para a escavadeira.", "¡El fuego está apagado! Ahora cambia a la excavadora.",
            "Das Feuer ist aus! Wechsle jetzt zum Bagger.", "Apinya padam! Sekarang pindah ke ekskavator.",
            "The fire's out! Now switch to the excavator.", "Огонь потушен! Теперь пересядь на экскаватор.",
            "불이 꺼졌어요! 이제 굴착기로 바꾸세요.", "火が消えた！こんどはショベルカーに乗りかえよう。",
            "انطفأت النار! انتقل الآن إلى الحفارة.", "Le feu est éteint ! Passe maintenant à la pelleteuse.",
            "Il fuoco è spento! Ora passa all'escavatore.", "火灭了！现在换成挖掘机。", "Ilden er slukket! Skift nu til gravemaskinen."]

# The fire truck's fire first, then the excavator across a fireball's crack to a flag short of lava.
LEVELS[70] = {
    **VOLCANO,
    "camera": (-10, 30),
    "arrow": "right",
    "ground": walls([(-18, GROUND_Y), (16, GROUND_Y)] + pit(16, 1.2, 1.5)[1:] + [(31, GROUND_Y)] +
                    pit(31, 4.4, 0.7)[1:] + [(44, GROUND_Y)]),
    "vehicles": [vehicle("FireTruck", "FireTruck", -10), vehicle("WheeledExcavator", "Excavator", 8, detector=True)],
    "objects": [fire("HutFire", -2), fireball_launcher(16.6, GROUND_Y - 1.5), flag("FarFlag", 26),
                lava("LavaPool", 33.2, GROUND_Y - 0.7), rock("RockA", -15, size=1.1), rock("RockB", 39, size=1.0)],
    "goals": [("fire", "HutFire"), ("vehicle", "Excavator/Body/VehicleDetector")],
    "texts": {"fire": DRIVE_ON},
    "hint": "fireTruck",
    "intro": ["Put out the fire with the truck, then take the excavator past the fireball to the flag.",
              "ट्रक से आग बुझाइए, फिर एक्सकेवेटर को आग के गोले के पार झंडे तक ले जाइए।",
              "Apague o fogo com o caminhão e depois leve a escavadeira além da bola de fogo até a bandeira.",
              "Apaga el fuego con el camión y luego lleva la excavadora más allá de la bola de fuego hasta la bandera.",
              "Lösche das Feuer mit dem Wagen, dann fahr den Bagger am Feuerball vorbei zur Flagge.",
              "Padamkan api dengan truk, lalu bawa ekskavator melewati bola api ke bendera.",
              "Put out the fire with the truck, then drive the excavator past the fireball to the flag.",
              "Потуши огонь машиной, потом проведи экскаватор мимо огненного шара к флажку.",
              "트럭으로 불을 끄고, 굴착기를 몰아 불덩이를 지나 깃발까지 가세요.",
              "消防車で火を消したら、ショベルカーで火の玉をこえて旗まで行こう。",
              "أطفئ النار بالشاحنة، ثم قُد الحفارة متجاوزًا كرة النار إلى العلم.",
              "Éteins le feu avec le camion, puis mène la pelleteuse au-delà de la boule de feu jusqu'au drapeau.",
              "Spegni il fuoco con il camion, poi porta l'escavatore oltre la palla di fuoco fino alla bandiera.",
              "先用消防车灭火，再开挖掘机越过火球到终点旗。",
              "Sluk ilden med vognen, og kør så gravemaskinen forbi ildkuglen hen til flaget."],
}

# The crane's crate set down on its outline at the edge of a lava pool: too far and it is lost.
LEVELS[72] = {
    **VOLCANO,
    "camera": (-4, 12),
    "ground": walls([(-14, GROUND_Y), (5.6, GROUND_Y)] + pit(5.6, 4.4, 0.7)[1:] + [(26, GROUND_Y)]),
    "vehicles": [vehicle("Crane", "Crane", 0)],
    "objects": [crate("Crate", 2.76), crate_outline("CrateOutline", 4.3), lava("LavaPool", 7.8, GROUND_Y - 0.7),
                volcano_rock("HotRock", 14), rock("RockA", -7, size=1.1)],
    "goals": [("arrange", "Crate")],
    "hint": "arrangeObject",
    "intro": ["Lift the crate with the hook and set it on its outline, right at the edge of the lava.",
              "हुक से बक्सा उठाइए और लावा के ठीक किनारे बनी रूपरेखा पर रखिए।",
              "Erga a caixa com o gancho e coloque-a no contorno, bem na beira da lava.",
              "Levanta la caja con el gancho y déjala sobre su contorno, justo al borde de la lava.",
              "Heb die Kiste mit dem Haken an und setz sie auf ihren Umriss, direkt am Rand der Lava.",
              "Angkat peti dengan kait dan letakkan di garisnya, tepat di tepi lava.",
              "Lift the crate with the hook and set it down on its outline, right at the edge of the lava.",
              "Подними ящик крюком и поставь на контур у самого края лавы.",
              "갈고리로 상자를 들어 용암 바로 옆의 윤곽선 위에 내려놓으세요.",
              "フックで箱をつり上げて、溶岩のすぐそばの枠の上に置こう。",
              "ارفع الصندوق بالخطاف وضعه على حدوده عند حافة الحمم تمامًا.",
              "Soulève la caisse avec le crochet et pose-la sur son contour, juste au bord de la lave.",
              "Solleva la cassa con il gancio e posala sulla sagoma, proprio sul bordo della lava.",
              "用吊钩吊起箱子，放到岩浆边上的轮廓上。",
              "Løft kassen med krogen, og sæt den på sit omrids lige ved kanten af lavaen."],
}

FIRE_TRUCK_NEXT = ["In the pit! Now switch to the fire truck.", "गड्ढे में! अब फ़ायर ट्रक पर जाइए।",
                   "No buraco! Agora troque para o caminhão de bombeiros.", "¡En el hoyo! Ahora cambia al camión de bomberos.",
                   "In der Grube! Wechsle jetzt zum Löschwagen.", "Masuk lubang! Sekarang pindah ke truk pemadam.",
                   "In the pit! Now switch to the fire engine.", "В яме! Теперь пересядь на пожарную машину.",
                   "구덩이에 들어갔어요! 이제 소방차로 바꾸세요.", "穴に入った！こんどは消防車に乗りかえよう。",
                   "في الحفرة! انتقل الآن إلى شاحنة الإطفاء.", "Dans la fosse ! Passe maintenant au camion de pompiers.",
                   "Nella buca! Ora passa al camion dei pompieri.", "进坑了！现在换成消防车。",
                   "I hullet! Skift nu til brandbilen."]

# Against the clock: the excavator pushes the barrels over a fireball's crack into a pit, then the
# fire truck beyond puts out the fire.
LEVELS[73] = {
    **VOLCANO,
    "camera": (-12, 30),
    "arrow": "right",
    "time": 90,
    "ground": walls([(-22, GROUND_Y), (-5.8, GROUND_Y)] + pit(-5.8, 1.2, 1.5)[1:] + [(6.2, GROUND_Y)] +
                    pit(6.2, 4.0, 1.6)[1:] + [(42, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", -12), vehicle("FireTruck", "FireTruck", 17)],
    "objects": [fireball_launcher(-5.2, GROUND_Y - 1.5), barrel("BarrelA", -1), barrel("BarrelB", 1.5),
                pit_zone("Pit", 8.2, GROUND_Y - 1.6), fire("CampFire", 25), volcano_rock("HotRock", 33),
                rock("RockA", -18, size=1.1)],
    "goals": [("move", "BarrelA", "BarrelB"), ("fire", "CampFire")],
    "texts": {"move": FIRE_TRUCK_NEXT},
    "hint": "moveObject",
    "intro": ["90 seconds! Push the barrels past the fireball into the pit, then put out the fire with the truck.",
              "90 सेकंड! बैरल आग के गोले के पार गड्ढे में धकेलिए, फिर ट्रक से आग बुझाइए।",
              "90 segundos! Empurre os barris além da bola de fogo até o buraco e depois apague o fogo com o caminhão.",
              "¡90 segundos! Empuja los barriles más allá de la bola de fuego al hoyo y apaga el fuego con el camión.",
              "90 Sekunden! Schieb die Fässer am Feuerball vorbei in die Grube, dann lösch das Feuer mit dem Wagen.",
              "90 detik! Dorong tong melewati bola api ke lubang, lalu padamkan api dengan truk.",
              "90 seconds! Push the barrels past the fireball into the pit, then put the fire out with the truck.",
              "90 секунд! Столкни бочки мимо огненного шара в яму, потом потуши огонь машиной.",
              "90초! 불덩이를 지나 통을 구덩이에 밀어 넣고, 트럭으로 불을 끄세요.",
              "90秒！火の玉をこえてたるを穴に押しこみ、消防車で火を消そう。",
              "90 ثانية! ادفع البراميل متجاوزًا كرة النار إلى الحفرة، ثم أطفئ النار بالشاحنة.",
              "90 secondes ! Pousse les tonneaux au-delà de la boule de feu dans la fosse, puis éteins le feu avec le camion.",
              "90 secondi! Spingi i barili oltre la palla di fuoco nella buca, poi spegni il fuoco con il camion.",
              "90秒！把油桶推过火球推进坑里，再用消防车灭火。",
              "90 sekunder! Skub tønderne forbi ildkuglen ned i hullet, og sluk så ilden med vognen."],
}



# The hint window's page of each level: the page for what its first goal asks.
for _number, _hint in {61: "moveObject", 62: "fireTruck", 63: "moveObject", 64: "moveObject"}.items():
    LEVELS[_number]["hint"] = _hint
