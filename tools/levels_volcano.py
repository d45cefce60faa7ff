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


# ---- levels 66, 67, 69, 70, 72, 73 ----


# The hint window's page of each level: the page for what its first goal asks.
for _number, _hint in {61: "moveObject", 62: "fireTruck", 63: "moveObject", 64: "moveObject"}.items():
    LEVELS[_number]["hint"] = _hint
