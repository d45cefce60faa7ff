"""The outback, levels 16 to 30: the asphalt layer and the road roller, bridges, the locomotive, time
limits and thorns, one at a time, then together, on a dry red land (docs/levels.md)."""

from levelgen import GROUND_Y, at, crate, crate_outline, fire, flag, instance, sprite, vehicle, walls

LEVELS = {}


# ---- the outback's pieces -------------------------------------------------------------------------

def gum_tree(name, x, y=GROUND_Y, size=1.0):
    return sprite(name, "prop_gum_tree", x, y, 2, scale=[size, size])


def termite_mound(name, x, y=GROUND_Y, size=1.0):
    return sprite(name, "prop_termite_mound", x, y, 3, scale=[size, size])


def spinifex(name, x, y=GROUND_Y, size=1.0):
    return sprite(name, "prop_spinifex", x, y - 0.05, 3, scale=[size, size])


def road(name, x, y=GROUND_Y):
    """A gravel bed of eight pieces from x to x + 3.84, waiting for the asphalt."""
    return instance("AsphaltRoad", name, x, y)


def thorns(name, x, y=GROUND_Y):
    return instance("Thorns", name, x, y + 0.2)


def crush_rock(x, y=GROUND_Y):
    """The one rock of a level for the road roller (it is found by its template's name). The drum
    rides up onto it and slips off again as it shrinks, so it grinds quicker than under a screw."""
    return {"template": "CrushRock", "overrides": {"CrushRock": {
        "transform": at(x, y + 0.5), "components": {"RigidBody2D": {"constraints": ["freezePositionX"]},
                                                    "stoneCrusher_Rock": {"timeDuration": 1.5}}}}}


def bridge(x, y=GROUND_Y):
    """A track bridge standing at the left rim of a three-unit gap that starts at x: nudged, it tips
    over the gap, where its ends lock it."""
    return [instance("BridgeGap", "BridgeGap", x, y), instance("TrackBridge", "TrackBridge", x - 0.25, y + 2.3)]


def gap(x, depth=4.0):
    """The surface points of the three-unit gap a bridge spans, its left rim at x."""
    return [(x, GROUND_Y), (x + 0.01, GROUND_Y - depth), (x + 2.99, GROUND_Y - depth), (x + 3, GROUND_Y)]


def outback(level):
    level["world"] = "outback"
    return level


DETECTOR = "{}/Body/VehicleDetector"


# ---- the levels ---------------------------------------------------------------------------------

LEVELS[16] = outback({
    "camera": (-4, 20),
    "ground": walls([(-16, GROUND_Y), (30, GROUND_Y)]),
    "vehicles": [vehicle("AsphaltLayer", "AsphaltLayer", 4.75)],
    "objects": [road("AsphaltRoad", 3), gum_tree("GumTree", -6, size=1.2), termite_mound("Mound", 14),
                spinifex("Spinifex", 10)],
    "goals": [("asphalt", "AsphaltRoad")],
    "intro": ["Press the action button to start the asphalt, then creep forward and pave the road between the yellow marks.",
              "डामर शुरू करने के लिए एक्शन बटन दबाइए, फिर धीरे-धीरे आगे बढ़कर पीले निशानों के बीच सड़क बनाइए।",
              "Aperte o botão de ação para soltar o asfalto e avance devagar para asfaltar a estrada entre as marcas amarelas.",
              "Pulsa el botón de acción para soltar el asfalto y avanza despacio para asfaltar la carretera entre las marcas amarillas.",
              "Drücke die Aktionstaste für den Asphalt und fahre langsam vor, um die Straße zwischen den gelben Markierungen zu asphaltieren.",
              "Tekan tombol aksi untuk menuang aspal, lalu maju pelan-pelan dan aspal jalan di antara tanda kuning.",
              "Hit the action button to start the asphalt, then inch forward and pave the road between the yellow marks.",
              "Нажми кнопку действия, чтобы пошёл асфальт, и медленно двигайся вперёд, заасфальтируй дорогу между жёлтыми отметками.",
              "액션 버튼을 눌러 아스팔트를 붓고, 천천히 앞으로 가며 노란 표시 사이의 도로를 포장하세요.",
              "アクションボタンでアスファルトを出し、少しずつ進んで黄色い印のあいだの道を舗装しよう。",
              "اضغط زر الحركة ليبدأ الأسفلت بالنزول، ثم تقدّم ببطء وعبّد الطريق بين العلامتين الصفراوين.",
              "Appuie sur le bouton d'action pour verser l'asphalte, puis avance doucement et goudronne la route entre les repères jaunes.",
              "Premi il pulsante d'azione per far uscire l'asfalto, poi avanza piano e asfalta la strada tra i segni gialli.",
              "按动作键开始出沥青，然后慢慢前进，把黄色标记之间的路铺好。",
              "Tryk på handlingsknappen for at lægge asfalt, og kør så langsomt frem og asfaltér vejen mellem de gule mærker."],
})

LEVELS[17] = outback({
    "camera": (-6, 14),
    "arrow": "right",
    "ground": walls([(-18, GROUND_Y), (26, GROUND_Y)]),
    "vehicles": [vehicle("RoadRoller", "RoadRoller", -4, detector=True)],
    "objects": [crush_rock(3), flag("DepotFlag", 12), gum_tree("GumTree", -12, size=1.1), termite_mound("Mound", 17, size=1.2),
                spinifex("SpinifexA", -8), spinifex("SpinifexB", 20, size=0.8)],
    "goals": [("vehicle", DETECTOR.format("RoadRoller"))],
    "intro": ["Roll the road roller over the rock to flatten it, then stop at the depot flag.",
              "रोड रोलर को चट्टान पर से चलाकर उसे चपटा कीजिए, फिर डिपो के झंडे पर रुकिए।",
              "Passe o rolo compressor por cima da pedra para achatá-la e pare na bandeira do depósito.",
              "Pasa la apisonadora por encima de la roca para aplanarla y para en la bandera del depósito.",
              "Walze mit der Straßenwalze den Felsen platt und halte dann an der Flagge am Depot.",
              "Gilas batu itu dengan mesin gilas sampai rata, lalu berhenti di bendera depo.",
              "Roll the steamroller over the rock to flatten it, then stop at the depot flag.",
              "Прокатись катком по камню, чтобы расплющить его, и остановись у флажка депо.",
              "로드롤러로 바위를 밟고 지나가 납작하게 만든 뒤 차고 깃발에서 멈추세요.",
              "ロードローラーで岩をおしつぶして進み、車庫の旗で止まろう。",
              "مُرّ بالمدحلة فوق الصخرة لتسحقها، ثم توقّف عند علم المستودع.",
              "Passe le rouleau compresseur sur le rocher pour l'aplatir, puis arrête-toi au drapeau du dépôt.",
              "Passa con il rullo sopra la roccia per schiacciarla, poi fermati alla bandiera del deposito.",
              "开压路机从石头上压过去把它压平，然后停在车库旗子处。",
              "Kør tromlen hen over klippen, så den bliver flad, og stop så ved depotflaget."],
})

LEVELS[18] = outback({
    "camera": (-4, 26),
    "arrow": "right",
    "ground": walls([(-16, GROUND_Y), (12, GROUND_Y), (18, 0), (26, 0), (30, GROUND_Y), (40, GROUND_Y)]),
    "vehicles": [vehicle("AsphaltLayer", "AsphaltLayer", 4.75, detector=True)],
    "objects": [road("AsphaltRoad", 3), flag("HillFlag", 22, 0), gum_tree("GumTree", -6, size=1.2),
                termite_mound("Mound", 24.5, 0), spinifex("Spinifex", 9)],
    "goals": [("asphalt", "AsphaltRoad"), ("vehicle", DETECTOR.format("AsphaltLayer"))],
    "texts": {"asphalt": ["The road is paved! Now drive up to the flag on the hill.",
                          "सड़क बन गई! अब पहाड़ी वाले झंडे तक चढ़िए।",
                          "A estrada está pronta! Agora suba até a bandeira no morro.",
                          "¡La carretera está lista! Ahora sube hasta la bandera de la colina.",
                          "Die Straße ist fertig! Fahre jetzt hinauf zur Flagge auf dem Hügel.",
                          "Jalannya sudah jadi! Sekarang naik ke bendera di bukit.",
                          "The road is paved! Now head up to the flag on the hill.",
                          "Дорога готова! Теперь поднимись к флажку на холме.",
                          "도로가 완성됐어요! 이제 언덕 위 깃발까지 올라가세요.",
                          "道ができた！次は丘の上の旗まで登ろう。",
                          "الطريق جاهز! والآن اصعد إلى العلم فوق التلّ.",
                          "La route est prête ! Monte maintenant jusqu'au drapeau sur la colline.",
                          "La strada è pronta! Ora sali fino alla bandiera sulla collina.",
                          "路铺好了！现在开上山坡到旗子那里。",
                          "Vejen er færdig! Kør nu op til flaget på bakken."]},
    "intro": ["Pave the road, then take the asphalt layer up the hill to the flag.",
              "सड़क बनाइए, फिर डामर गाड़ी को पहाड़ी पर झंडे तक ले जाइए।",
              "Asfalte a estrada e depois leve a pavimentadora morro acima até a bandeira.",
              "Asfalta la carretera y luego sube la asfaltadora por la colina hasta la bandera.",
              "Asphaltiere die Straße und fahre dann mit dem Fertiger den Hügel hinauf zur Flagge.",
              "Aspal jalannya, lalu bawa truk aspal naik bukit ke bendera.",
              "Pave the road, then drive the paver up the hill to the flag.",
              "Заасфальтируй дорогу, а потом заведи укладчик на холм к флажку.",
              "도로를 포장한 다음 포장기를 몰고 언덕 위 깃발까지 가세요.",
              "道を舗装したら、アスファルト車で丘の上の旗まで行こう。",
              "عبّد الطريق، ثم اصعد بآلة الأسفلت التلّ حتى العلم.",
              "Goudronne la route, puis monte le finisseur jusqu'au drapeau sur la colline.",
              "Asfalta la strada, poi porta la vibrofinitrice su per la collina fino alla bandiera.",
              "先把路铺好，再把摊铺车开上山坡到旗子处。",
              "Læg asfalt på vejen, og kør så udlæggeren op ad bakken til flaget."],
})

LEVELS[19] = outback({
    "camera": (-4, 24),
    "arrow": "right",
    "ground": walls([(-16, GROUND_Y), *gap(8), (34, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", 0, detector=True)],
    "objects": [*bridge(8), flag("FarFlag", 17), gum_tree("GumTree", -7, size=1.2), termite_mound("Mound", 22),
                spinifex("Spinifex", 4)],
    "goals": [("vehicle", DETECTOR.format("Excavator"))],
    "intro": ["Nudge the standing bridge so that it tips over the gap, then drive across to the flag.",
              "खड़े पुल को हल्का सा धक्का दीजिए ताकि वह खाई पर गिर जाए, फिर पार करके झंडे तक जाइए।",
              "Dê um toque na ponte em pé para ela tombar sobre o vão e depois atravesse até a bandeira.",
              "Da un toque al puente de pie para que caiga sobre el hueco y luego cruza hasta la bandera.",
              "Stupse die stehende Brücke an, damit sie über die Lücke kippt, und fahre dann hinüber zur Flagge.",
              "Senggol jembatan yang berdiri agar rebah di atas celah, lalu seberangi sampai ke bendera.",
              "Bump the standing bridge so it tips over the gap, then drive across to the flag.",
              "Толкни стоящий мост, чтобы он лёг через яму, и переезжай к флажку.",
              "서 있는 다리를 살짝 밀어 틈 위로 넘어뜨린 뒤 건너서 깃발까지 가세요.",
              "立っている橋を軽く押してすき間に倒し、渡って旗まで行こう。",
              "ادفع الجسر الواقف برفق ليسقط فوق الفجوة، ثم اعبر إلى العلم.",
              "Pousse le pont debout pour qu'il bascule sur le trou, puis traverse jusqu'au drapeau.",
              "Spingi il ponte in piedi perché cada sul fosso, poi attraversa fino alla bandiera.",
              "轻推竖着的桥，让它倒在缺口上，然后开过去到旗子处。",
              "Skub til den stående bro, så den vælter hen over hullet, og kør så over til flaget."],
})

LEVELS[20] = outback({
    "camera": (-4, 40),
    "arrow": "right",
    "time": 40,
    "ground": walls([(-16, GROUND_Y), (52, GROUND_Y)]),
    "vehicles": [vehicle("Locomotive", "Locomotive", 0, detector=True)],
    "objects": [flag("StationFlag", 32), gum_tree("GumTreeA", -8, size=1.3), termite_mound("MoundA", 12),
                spinifex("Spinifex", 20), gum_tree("GumTreeB", 27), termite_mound("MoundB", 44, size=1.3)],
    "goals": [("vehicle", DETECTOR.format("Locomotive"))],
    "intro": ["The locomotive is slow to get going: bring it to the station flag before the clock runs out.",
              "इंजन धीरे-धीरे रफ़्तार पकड़ता है: घड़ी ख़त्म होने से पहले इसे स्टेशन के झंडे तक लाइए।",
              "A locomotiva demora a arrancar: leve-a até a bandeira da estação antes que o tempo acabe.",
              "La locomotora tarda en arrancar: llévala a la bandera de la estación antes de que se acabe el tiempo.",
              "Die Lok kommt nur langsam in Fahrt: Bring sie zur Bahnhofsflagge, bevor die Zeit abläuft.",
              "Lokomotif ini lambat melaju: bawa ke bendera stasiun sebelum waktunya habis.",
              "The locomotive is slow to pick up speed: get it to the station flag before time runs out.",
              "Паровоз разгоняется медленно: доведи его до флажка станции, пока не кончилось время.",
              "기관차는 천천히 출발해요. 시간이 끝나기 전에 역 깃발까지 가세요.",
              "機関車はゆっくり動き出す。時間切れになる前に駅の旗まで運ぼう。",
              "القاطرة بطيئة الانطلاق: أوصلها إلى علم المحطة قبل أن ينتهي الوقت.",
              "La locomotive démarre lentement : amène-la au drapeau de la gare avant la fin du temps.",
              "La locomotiva parte piano: portala alla bandiera della stazione prima che scada il tempo.",
              "火车头起步很慢：在时间用完前把它开到车站旗子处。",
              "Lokomotivet er længe om at komme op i fart: få det til stationsflaget, før tiden løber ud."],
})

LEVELS[21] = outback({
    "camera": (-4, 22),
    "arrow": "right",
    "ground": walls([(-16, GROUND_Y), (34, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", 0, detector=True)],
    "objects": [flag("ThornFlag", 11), thorns("ThornsA", 15.5), thorns("ThornsB", 17.4), thorns("ThornsC", 19.3),
                gum_tree("GumTree", -7, size=1.2), spinifex("Spinifex", 5), termite_mound("Mound", 24)],
    "goals": [("vehicle", DETECTOR.format("Excavator"))],
    "intro": ["Thorns burst tyres! Stop at the flag before you reach them.",
              "काँटे टायर फाड़ देते हैं! उन तक पहुँचने से पहले झंडे पर रुक जाइए।",
              "Espinhos furam pneus! Pare na bandeira antes de chegar neles.",
              "¡Las espinas pinchan las ruedas! Para en la bandera antes de llegar a ellas.",
              "Dornen zerstechen die Reifen! Halte an der Flagge, bevor du sie erreichst.",
              "Duri bisa merobek ban! Berhentilah di bendera sebelum sampai ke sana.",
              "Thorns pop tires! Stop at the flag before you get to them.",
              "Колючки прокалывают шины! Остановись у флажка, не доезжая до них.",
              "가시는 타이어를 터뜨려요! 가시에 닿기 전에 깃발에서 멈추세요.",
              "トゲはタイヤをパンクさせる！たどり着く前に旗で止まろう。",
              "الأشواك تثقب الإطارات! توقّف عند العلم قبل أن تصل إليها.",
              "Les épines crèvent les pneus ! Arrête-toi au drapeau avant de les atteindre.",
              "Le spine bucano le gomme! Fermati alla bandiera prima di arrivarci.",
              "荆棘会扎破轮胎！在碰到它们之前停在旗子处。",
              "Torne punkterer dækkene! Stop ved flaget, før du når dem."],
})

LEVELS[22] = outback({
    "camera": (-8, 20),
    "ground": walls([(-20, GROUND_Y), (30, GROUND_Y)]),
    "vehicles": [vehicle("AsphaltLayer", "AsphaltLayer", 4.75), vehicle("RoadRoller", "RoadRoller", -12, detector=True)],
    "objects": [road("AsphaltRoad", 3), crush_rock(-7), flag("DepotFlag", -1), gum_tree("GumTree", -16, size=1.2),
                termite_mound("Mound", 14), spinifex("Spinifex", 18)],
    "goals": [("asphalt", "AsphaltRoad"), ("vehicle", DETECTOR.format("RoadRoller"))],
    "texts": {"asphalt": ["The road is paved! Now switch to the road roller, flatten the rock and park at the flag.",
                          "सड़क बन गई! अब रोड रोलर चुनिए, चट्टान को चपटा कीजिए और झंडे पर खड़ा कीजिए।",
                          "A estrada está pronta! Agora troque para o rolo, achate a pedra e estacione na bandeira.",
                          "¡Carretera lista! Ahora cambia a la apisonadora, aplana la roca y aparca en la bandera.",
                          "Die Straße ist fertig! Wechsle zur Walze, walze den Felsen platt und parke an der Flagge.",
                          "Jalannya jadi! Ganti ke mesin gilas, ratakan batunya, lalu parkir di bendera.",
                          "The road is paved! Now switch to the steamroller, flatten the rock and park at the flag.",
                          "Дорога готова! Пересядь на каток, расплющи камень и встань у флажка.",
                          "도로 완성! 이제 로드롤러로 바꿔 바위를 납작하게 하고 깃발에 세우세요.",
                          "道ができた！ロードローラーに乗りかえて岩をつぶし、旗の所に止めよう。",
                          "الطريق جاهز! بدّل إلى المدحلة، واسحق الصخرة، وتوقّف عند العلم.",
                          "La route est prête ! Passe au rouleau, aplatis le rocher et gare-toi au drapeau.",
                          "La strada è pronta! Passa al rullo, schiaccia la roccia e parcheggia alla bandiera.",
                          "路铺好了！现在换成压路机，压平石头，停到旗子处。",
                          "Vejen er færdig! Skift til tromlen, kør klippen flad, og parkér ved flaget."]},
    "intro": ["Two machines on one job: pave the road with the asphalt layer, then roll the road roller over the rock to the flag.",
              "एक काम पर दो मशीनें: डामर गाड़ी से सड़क बनाइए, फिर रोड रोलर को चट्टान पर से झंडे तक ले जाइए।",
              "Duas máquinas, um serviço: asfalte a estrada com a pavimentadora e depois passe o rolo por cima da pedra até a bandeira.",
              "Dos máquinas, un trabajo: asfalta la carretera con la asfaltadora y luego pasa la apisonadora sobre la roca hasta la bandera.",
              "Zwei Maschinen, eine Aufgabe: Asphaltiere die Straße mit dem Fertiger und walze dann über den Felsen bis zur Flagge.",
              "Dua mesin, satu tugas: aspal jalan dengan truk aspal, lalu gilas batu dengan mesin gilas sampai ke bendera.",
              "Two machines, one job: pave the road with the paver, then roll the steamroller over the rock to the flag.",
              "Две машины, одна работа: заасфальтируй дорогу укладчиком, а потом прокатись катком по камню до флажка.",
              "두 기계, 한 가지 일: 포장기로 도로를 포장한 뒤 로드롤러로 바위를 밟고 깃발까지 가세요.",
              "二台で一つの仕事。アスファルト車で道を舗装し、ロードローラーで岩をつぶして旗まで行こう。",
              "آلتان لعمل واحد: عبّد الطريق بآلة الأسفلت، ثم مُرّ بالمدحلة فوق الصخرة حتى العلم.",
              "Deux machines, un chantier : goudronne la route avec le finisseur, puis passe le rouleau sur le rocher jusqu'au drapeau.",
              "Due macchine, un lavoro: asfalta la strada con la vibrofinitrice, poi passa il rullo sulla roccia fino alla bandiera.",
              "两台机器一件活：先用摊铺车铺路，再开压路机压过石头到旗子处。",
              "To maskiner, én opgave: asfaltér vejen med udlæggeren, og kør så tromlen hen over klippen til flaget."],
})

LEVELS[23] = outback({
    "camera": (-4, 24),
    "ground": walls([(-16, GROUND_Y), *gap(8), (36, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", 0)],
    "objects": [*bridge(8), crate("Crate", 15), crate_outline("CrateOutline", 20), gum_tree("GumTree", -7, size=1.2),
                termite_mound("Mound", 26), spinifex("Spinifex", 4)],
    "goals": [("arrange", "Crate")],
    "intro": ["Tip the bridge over the gap, cross it and push the crate onto its outline.",
              "पुल को खाई पर गिराइए, उसे पार कीजिए और क्रेट को धकेलकर उसकी रूपरेखा पर रखिए।",
              "Tombe a ponte sobre o vão, atravesse e empurre o caixote até o contorno dele.",
              "Tumba el puente sobre el hueco, crúzalo y empuja la caja hasta su silueta.",
              "Kippe die Brücke über die Lücke, fahre hinüber und schiebe die Kiste auf ihren Umriss.",
              "Rebahkan jembatan di atas celah, seberangi, lalu dorong peti ke garis tepinya.",
              "Tip the bridge over the gap, cross it and push the crate onto its outline.",
              "Опрокинь мост через яму, переезжай и задвинь ящик на его контур.",
              "다리를 틈 위로 넘어뜨리고 건너서 상자를 윤곽선 위로 밀어 놓으세요.",
              "橋をすき間に倒して渡り、木箱を枠まで押そう。",
              "أسقط الجسر فوق الفجوة، واعبره، وادفع الصندوق إلى إطاره.",
              "Fais basculer le pont sur le trou, traverse et pousse la caisse sur son contour.",
              "Fai cadere il ponte sul fosso, attraversalo e spingi la cassa sulla sua sagoma.",
              "把桥推倒在缺口上，开过去，再把木箱推到它的轮廓上。",
              "Vælt broen hen over hullet, kør over, og skub kassen hen på dens omrids."],
})

LEVELS[24] = outback({
    "camera": (-4, 24, 0.9, 4),
    "arrow": "right",
    "ground": walls([(-16, GROUND_Y), (6, GROUND_Y), (6.3, GROUND_Y - 1.2), (10.9, GROUND_Y - 1.2), (11.2, GROUND_Y),
                     (36, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", 0, detector=True)],
    "objects": [instance("ConveyorBelt", "Belt", 5, GROUND_Y + 0.12), thorns("PitThornsA", 7.6, GROUND_Y - 1.2),
                thorns("PitThornsB", 9.5, GROUND_Y - 1.2), flag("BeltFlag", 16), thorns("ThornsA", 20.5),
                thorns("ThornsB", 22.4), gum_tree("GumTree", -7, size=1.2), termite_mound("Mound", 27)],
    "goals": [("vehicle", DETECTOR.format("Excavator"))],
    "intro": ["The belt carries you over the thorn pit. Ride it, then stop at the flag.",
              "पट्टा आपको काँटों के गड्ढे के ऊपर से ले जाएगा। उस पर चढ़िए, फिर झंडे पर रुकिए।",
              "A esteira leva você por cima do buraco de espinhos. Suba nela e pare na bandeira.",
              "La cinta te lleva por encima del foso de espinas. Súbete y para en la bandera.",
              "Das Band trägt dich über die Dornengrube. Fahre drauf und halte dann an der Flagge.",
              "Ban berjalan membawamu melewati lubang duri. Naiklah, lalu berhenti di bendera.",
              "The belt takes you over the thorn pit. Ride it, then stop at the flag.",
              "Лента перевезёт тебя через яму с колючками. Заезжай на неё и остановись у флажка.",
              "벨트가 가시 구덩이 위로 데려다줘요. 올라탄 뒤 깃발에서 멈추세요.",
              "ベルトがトゲの穴の上を運んでくれる。乗ったら旗で止まろう。",
              "الحزام ينقلك فوق حفرة الأشواك. اركبه ثم توقّف عند العلم.",
              "Le tapis te fait passer au-dessus de la fosse d'épines. Monte dessus, puis arrête-toi au drapeau.",
              "Il nastro ti porta sopra la fossa di spine. Salici e poi fermati alla bandiera.",
              "传送带会载你越过荆棘坑。开上去，然后停在旗子处。",
              "Båndet bærer dig over tornegraven. Kør op på det, og stop så ved flaget."],
})

LEVELS[25] = outback({
    "camera": (-4, 8),
    "time": 60,
    "ground": walls([(-14, GROUND_Y), (26, GROUND_Y)]),
    "vehicles": [vehicle("Crane", "Crane", 0)],
    "objects": [crate("Crate", 2.76), crate_outline("CrateOutline", 4.3), thorns("Thorns", 8.5),
                gum_tree("GumTree", -6, size=1.2), termite_mound("Mound", 12)],
    "goals": [("arrange", "Crate")],
    "intro": ["Against the clock: lift the crate with the hook and set it down on its outline.",
              "घड़ी के ख़िलाफ़: हुक से क्रेट उठाइए और उसकी रूपरेखा पर रख दीजिए।",
              "Contra o relógio: erga o caixote com o gancho e coloque-o sobre o contorno.",
              "Contra el reloj: levanta la caja con el gancho y déjala sobre su silueta.",
              "Gegen die Uhr: Heb die Kiste mit dem Haken an und setz sie auf ihren Umriss.",
              "Berpacu dengan waktu: angkat peti dengan kait dan turunkan di garis tepinya.",
              "Beat the clock: lift the crate with the hook and set it down on its outline.",
              "На время: подними ящик крюком и опусти его на контур.",
              "시간 안에: 갈고리로 상자를 들어 윤곽선 위에 내려놓으세요.",
              "時間との勝負！フックで木箱を持ち上げ、枠の上に下ろそう。",
              "في سباق مع الوقت: ارفع الصندوق بالخطّاف وضعه فوق إطاره.",
              "Contre la montre : soulève la caisse avec le crochet et pose-la sur son contour.",
              "Contro il tempo: solleva la cassa con il gancio e posala sulla sua sagoma.",
              "争分夺秒：用吊钩吊起木箱，放到它的轮廓上。",
              "Mod uret: løft kassen med krogen, og sæt den ned på dens omrids."],
})

LEVELS[26] = outback({
    "camera": (-4, 20),
    "time": 60,
    "ground": walls([(-16, GROUND_Y), (30, GROUND_Y)]),
    "vehicles": [vehicle("AsphaltLayer", "AsphaltLayer", 4.75)],
    "objects": [road("AsphaltRoad", 3), thorns("ThornsA", 13.5), thorns("ThornsB", 15.4), thorns("ThornsC", 17.3),
                gum_tree("GumTree", -6, size=1.2), termite_mound("Mound", 22), spinifex("Spinifex", -2)],
    "goals": [("asphalt", "AsphaltRoad")],
    "intro": ["Pave the road before the clock runs out, and keep well clear of the thorns.",
              "घड़ी ख़त्म होने से पहले सड़क बनाइए, और काँटों से दूर रहिए।",
              "Asfalte a estrada antes que o tempo acabe e fique longe dos espinhos.",
              "Asfalta la carretera antes de que se acabe el tiempo y no te acerques a las espinas.",
              "Asphaltiere die Straße, bevor die Zeit abläuft, und bleib den Dornen fern.",
              "Aspal jalannya sebelum waktu habis, dan jauhi durinya.",
              "Pave the road before time runs out, and stay clear of the thorns.",
              "Заасфальтируй дорогу, пока не кончилось время, и держись подальше от колючек.",
              "시간이 끝나기 전에 도로를 포장하고 가시에는 가까이 가지 마세요.",
              "時間切れになる前に道を舗装しよう。トゲには近づかないで。",
              "عبّد الطريق قبل أن ينتهي الوقت، وابتعد عن الأشواك.",
              "Goudronne la route avant la fin du temps, et reste loin des épines.",
              "Asfalta la strada prima che scada il tempo e stai lontano dalle spine.",
              "在时间用完前把路铺好，离荆棘远一点。",
              "Asfaltér vejen, før tiden løber ud, og hold dig fra tornene."],
})

LEVELS[27] = outback({
    "camera": (-4, 12),
    "ground": walls([(-14, GROUND_Y), (28, GROUND_Y)]),
    "vehicles": [vehicle("FireTruck", "FireTruck", 0)],
    "objects": [thorns("ThornsA", 5), thorns("ThornsB", 6.9), fire("BushFire", 8.5), fire("MoundFire", 10),
                termite_mound("Mound", 10, size=0.8), gum_tree("GumTreeA", -7, size=1.2), gum_tree("GumTreeB", 16),
                spinifex("Spinifex", 20)],
    "goals": [("fire", "BushFire", "MoundFire")],
    "intro": ["A bush fire behind the thorns! Stay back and put out both fires with the water cannon.",
              "काँटों के पीछे झाड़ियों में आग! पीछे रहिए और पानी की तोप से दोनों आग बुझाइए।",
              "Fogo no mato atrás dos espinhos! Fique longe e apague os dois focos com o canhão de água.",
              "¡Fuego tras las espinas! Quédate atrás y apaga los dos fuegos con el cañón de agua.",
              "Buschfeuer hinter den Dornen! Bleib zurück und lösche beide Feuer mit der Wasserkanone.",
              "Kebakaran semak di balik duri! Tetap di belakang dan padamkan kedua api dengan meriam air.",
              "Brush fire behind the thorns! Stay back and put out both fires with the water cannon.",
              "Пожар за колючками! Не подъезжай и потуши оба огня водяной пушкой.",
              "가시 너머에 산불이 났어요! 물러서서 물대포로 두 불을 모두 끄세요.",
              "トゲの向こうで野火だ！近づかずに放水銃で二つとも消そう。",
              "حريق خلف الأشواك! ابقَ بعيدًا وأطفئ الحريقين بمدفع الماء.",
              "Feu de brousse derrière les épines ! Reste en retrait et éteins les deux feux au canon à eau.",
              "Incendio oltre le spine! Resta indietro e spegni entrambi i fuochi con il cannone ad acqua.",
              "荆棘后面着火了！别靠近，用水炮把两处火都扑灭。",
              "Buskbrand bag tornene! Hold dig tilbage, og sluk begge brande med vandkanonen."],
})

LEVELS[28] = outback({
    "camera": (-4, 30),
    "time": 60,
    "ground": walls([(-16, GROUND_Y), (44, GROUND_Y)]),
    "vehicles": [vehicle("Locomotive", "Locomotive", 0, detector=True), vehicle("WheeledExcavator", "Excavator", 24)],
    "objects": [flag("StationFlag", 14), crate("Crate", 29), crate_outline("CrateOutline", 35),
                gum_tree("GumTreeA", -8, size=1.3), termite_mound("Mound", 8), spinifex("Spinifex", 19),
                gum_tree("GumTreeB", 40)],
    "goals": [("vehicle", DETECTOR.format("Locomotive")), ("arrange", "Crate")],
    "texts": {"vehicle": ["The train is in! Now switch to the excavator and push the crate onto its outline.",
                          "ट्रेन पहुँच गई! अब एक्सकेवेटर चुनिए और क्रेट को उसकी रूपरेखा पर धकेलिए।",
                          "O trem chegou! Agora troque para a escavadeira e empurre o caixote até o contorno.",
                          "¡El tren ha llegado! Ahora cambia a la excavadora y empuja la caja hasta su silueta.",
                          "Der Zug ist da! Wechsle jetzt zum Bagger und schiebe die Kiste auf ihren Umriss.",
                          "Keretanya tiba! Sekarang ganti ke ekskavator dan dorong peti ke garis tepinya.",
                          "The train is in! Now switch to the excavator and push the crate onto its outline.",
                          "Поезд прибыл! Теперь пересядь на экскаватор и задвинь ящик на контур.",
                          "기차가 도착했어요! 이제 굴착기로 바꿔 상자를 윤곽선 위로 미세요.",
                          "列車が着いた！ショベルカーに乗りかえて木箱を枠まで押そう。",
                          "وصل القطار! بدّل الآن إلى الحفارة وادفع الصندوق إلى إطاره.",
                          "Le train est arrivé ! Passe à la pelleteuse et pousse la caisse sur son contour.",
                          "Il treno è arrivato! Ora passa all'escavatore e spingi la cassa sulla sagoma.",
                          "火车到站了！现在换成挖掘机，把木箱推到轮廓上。",
                          "Toget er inde! Skift nu til gravemaskinen, og skub kassen hen på omridset."]},
    "intro": ["Bring the locomotive to the station flag, then push the crate onto its outline with the excavator.",
              "इंजन को स्टेशन के झंडे तक लाइए, फिर एक्सकेवेटर से क्रेट को उसकी रूपरेखा पर धकेलिए।",
              "Leve a locomotiva até a bandeira da estação e depois empurre o caixote até o contorno com a escavadeira.",
              "Lleva la locomotora a la bandera de la estación y luego empuja la caja a su silueta con la excavadora.",
              "Bring die Lok zur Bahnhofsflagge und schiebe dann mit dem Bagger die Kiste auf ihren Umriss.",
              "Bawa lokomotif ke bendera stasiun, lalu dorong peti ke garis tepinya dengan ekskavator.",
              "Get the locomotive to the station flag, then push the crate onto its outline with the excavator.",
              "Доведи паровоз до флажка станции, а потом задвинь ящик экскаватором на контур.",
              "기관차를 역 깃발까지 보낸 다음 굴착기로 상자를 윤곽선 위로 미세요.",
              "機関車を駅の旗まで運んだら、ショベルカーで木箱を枠まで押そう。",
              "أوصل القاطرة إلى علم المحطة، ثم ادفع الصندوق إلى إطاره بالحفارة.",
              "Amène la locomotive au drapeau de la gare, puis pousse la caisse sur son contour avec la pelleteuse.",
              "Porta la locomotiva alla bandiera della stazione, poi spingi la cassa sulla sagoma con l'escavatore.",
              "把火车头开到车站旗子处，再用挖掘机把木箱推到轮廓上。",
              "Få lokomotivet hen til stationsflaget, og skub så kassen hen på omridset med gravemaskinen."],
})

LEVELS[29] = outback({
    "camera": (-10, 26),
    "ground": walls([(-16, GROUND_Y), *gap(8), (34, GROUND_Y)]),
    "vehicles": [vehicle("WheeledExcavator", "Excavator", 0, detector=True), vehicle("AsphaltLayer", "AsphaltLayer", -8)],
    "objects": [*bridge(8), thorns("GapThorns", 9.5, GROUND_Y - 4), road("AsphaltRoad", 15), flag("FarFlag", 27),
                gum_tree("GumTree", -15, size=1.2), termite_mound("Mound", 32), spinifex("Spinifex", 4)],
    "goals": [("vehicle", DETECTOR.format("Excavator")), ("asphalt", "AsphaltRoad")],
    "texts": {"vehicle": ["The bridge holds! Now bring the asphalt layer across and pave the road.",
                          "पुल टिका हुआ है! अब डामर गाड़ी को पार लाइए और सड़क बनाइए।",
                          "A ponte aguenta! Agora traga a pavimentadora e asfalte a estrada.",
                          "¡El puente aguanta! Ahora cruza con la asfaltadora y asfalta la carretera.",
                          "Die Brücke hält! Bring jetzt den Fertiger hinüber und asphaltiere die Straße.",
                          "Jembatannya kuat! Sekarang bawa truk aspal menyeberang dan aspal jalannya.",
                          "The bridge holds! Now bring the paver across and pave the road.",
                          "Мост держит! Теперь переведи укладчик и заасфальтируй дорогу.",
                          "다리가 버텨요! 이제 포장기를 건너게 해서 도로를 포장하세요.",
                          "橋はだいじょうぶ！アスファルト車で渡って道を舗装しよう。",
                          "الجسر صامد! والآن اعبر بآلة الأسفلت وعبّد الطريق.",
                          "Le pont tient ! Fais traverser le finisseur et goudronne la route.",
                          "Il ponte regge! Ora porta la vibrofinitrice di là e asfalta la strada.",
                          "桥很稳！现在把摊铺车开过去，把路铺好。",
                          "Broen holder! Kør nu udlæggeren over, og asfaltér vejen."]},
    "intro": ["Tip the bridge over the thorn pit and park the excavator at the far flag, then pave the road with the asphalt layer.",
              "पुल को काँटों के गड्ढे पर गिराइए और एक्सकेवेटर को दूर वाले झंडे पर खड़ा कीजिए, फिर डामर गाड़ी से सड़क बनाइए।",
              "Tombe a ponte sobre o buraco de espinhos, estacione a escavadeira na bandeira do outro lado e asfalte a estrada com a pavimentadora.",
              "Tumba el puente sobre el foso de espinas, aparca la excavadora en la bandera lejana y asfalta la carretera con la asfaltadora.",
              "Kippe die Brücke über die Dornengrube, parke den Bagger an der fernen Flagge und asphaltiere dann mit dem Fertiger die Straße.",
              "Rebahkan jembatan di atas lubang duri, parkir ekskavator di bendera seberang, lalu aspal jalan dengan truk aspal.",
              "Tip the bridge over the thorn pit, park the excavator at the far flag, then pave the road with the paver.",
              "Опрокинь мост через яму с колючками, поставь экскаватор у дальнего флажка, а потом заасфальтируй дорогу укладчиком.",
              "다리를 가시 구덩이 위로 넘어뜨리고 굴착기를 먼 깃발에 세운 뒤, 포장기로 도로를 포장하세요.",
              "橋をトゲの穴に倒し、ショベルカーを向こうの旗に止めたら、アスファルト車で道を舗装しよう。",
              "أسقط الجسر فوق حفرة الأشواك وأوقف الحفارة عند العلم البعيد، ثم عبّد الطريق بآلة الأسفلت.",
              "Fais basculer le pont sur la fosse d'épines, gare la pelleteuse au drapeau d'en face, puis goudronne la route avec le finisseur.",
              "Fai cadere il ponte sulla fossa di spine, parcheggia l'escavatore alla bandiera lontana e poi asfalta la strada con la vibrofinitrice.",
              "把桥推倒在荆棘坑上，把挖掘机停到远处的旗子，再用摊铺车把路铺好。",
              "Vælt broen hen over tornegraven, parkér gravemaskinen ved det fjerne flag, og asfaltér så vejen med udlæggeren."],
})

LEVELS[30] = outback({
    "camera": (-12, 26),
    "time": 90,
    "ground": walls([(-24, GROUND_Y), (40, GROUND_Y)]),
    "vehicles": [vehicle("AsphaltLayer", "AsphaltLayer", 4.75), vehicle("RoadRoller", "RoadRoller", -12, detector=True),
                 vehicle("WheeledExcavator", "Excavator", 12, detector=True)],
    "objects": [road("AsphaltRoad", 3), crush_rock(-7), flag("DepotFlag", -1), flag("FinishFlag", 23),
                thorns("ThornsA", 27.5), thorns("ThornsB", 29.4), thorns("ThornsC", 31.3), gum_tree("GumTreeA", -18, size=1.3),
                termite_mound("Mound", 9), spinifex("Spinifex", 17), gum_tree("GumTreeB", 36)],
    "goals": [("asphalt", "AsphaltRoad"), ("vehicle", DETECTOR.format("RoadRoller"), DETECTOR.format("Excavator"))],
    "texts": {"asphalt": ["The road is paved! Now bring the road roller and the excavator to their flags.",
                          "सड़क बन गई! अब रोड रोलर और एक्सकेवेटर को उनके झंडों तक लाइए।",
                          "A estrada está pronta! Agora leve o rolo e a escavadeira até as bandeiras deles.",
                          "¡Carretera lista! Ahora lleva la apisonadora y la excavadora a sus banderas.",
                          "Die Straße ist fertig! Bring jetzt die Walze und den Bagger zu ihren Flaggen.",
                          "Jalannya jadi! Sekarang bawa mesin gilas dan ekskavator ke benderanya masing-masing.",
                          "The road is paved! Now get the steamroller and the excavator to their flags.",
                          "Дорога готова! Теперь доведи каток и экскаватор до их флажков.",
                          "도로 완성! 이제 로드롤러와 굴착기를 각자의 깃발로 보내세요.",
                          "道ができた！次はロードローラーとショベルカーをそれぞれの旗へ。",
                          "الطريق جاهز! والآن أوصل المدحلة والحفارة إلى علميهما.",
                          "La route est prête ! Amène maintenant le rouleau et la pelleteuse à leurs drapeaux.",
                          "La strada è pronta! Ora porta il rullo e l'escavatore alle loro bandiere.",
                          "路铺好了！现在把压路机和挖掘机各自开到旗子处。",
                          "Vejen er færdig! Få nu tromlen og gravemaskinen hen til deres flag."]},
    "intro": ["Pave the road, roll the road roller over the rock to its flag, then park the excavator short of the thorns. Mind the clock!",
              "सड़क बनाइए, रोड रोलर को चट्टान पर से उसके झंडे तक ले जाइए, फिर एक्सकेवेटर को काँटों से पहले खड़ा कीजिए। घड़ी का ध्यान रखिए!",
              "Asfalte a estrada, passe o rolo sobre a pedra até a bandeira dele e pare a escavadeira antes dos espinhos. De olho no relógio!",
              "Asfalta la carretera, pasa la apisonadora por la roca hasta su bandera y deja la excavadora antes de las espinas. ¡Ojo al reloj!",
              "Asphaltiere die Straße, walze über den Felsen zur Flagge und parke den Bagger vor den Dornen. Achte auf die Uhr!",
              "Aspal jalannya, gilas batu sampai ke bendera mesin gilas, lalu parkir ekskavator sebelum duri. Awas waktunya!",
              "Pave the road, roll the steamroller over the rock to its flag, then park the excavator short of the thorns. Watch the clock!",
              "Заасфальтируй дорогу, прокатись катком по камню до флажка и поставь экскаватор перед колючками. Следи за временем!",
              "도로를 포장하고, 로드롤러로 바위를 밟고 깃발까지 간 뒤, 가시 앞에 굴착기를 세우세요. 시간을 조심하세요!",
              "道を舗装し、ロードローラーで岩をつぶして旗まで行き、トゲの手前にショベルカーを止めよう。時間に気をつけて！",
              "عبّد الطريق، ومُرّ بالمدحلة فوق الصخرة حتى علمها، ثم أوقف الحفارة قبل الأشواك. انتبه إلى الوقت!",
              "Goudronne la route, passe le rouleau sur le rocher jusqu'à son drapeau, puis gare la pelleteuse avant les épines. Vite !",
              "Asfalta la strada, passa il rullo sulla roccia fino alla bandiera e parcheggia l'escavatore prima delle spine. Occhio al tempo!",
              "铺好路，开压路机压过石头到它的旗子处，再把挖掘机停在荆棘前面。注意时间！",
              "Asfaltér vejen, kør tromlen hen over klippen til dens flag, og parkér så gravemaskinen før tornene. Hold øje med uret!"],
})

# The hint window's page of each level: the page for what its first goal asks.
for _number, _hint in {16: "Asphalt", 17: "roadRoller", 18: "Asphalt", 19: "moveObject", 20: "moveObject",
                       21: "moveObject", 22: "Asphalt", 23: "arrangeObject", 24: "moveObject", 25: "arrangeObject",
                       26: "Asphalt", 27: "fireTruck", 28: "moveObject", 29: "moveObject", 30: "Asphalt"}.items():
    LEVELS[_number]["hint"] = _hint
