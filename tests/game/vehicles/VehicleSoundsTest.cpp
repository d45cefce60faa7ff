/*
 * Drives levels built from small JSON vehicles and checks what their audio sources, sirens, smoke
 * and lights do. A test stores the preferences it needs, loads a level, sets input on `control` or
 * an end-window flag on `level`, runs frames and reads the sources back by vehicle and source
 * name. Settings, input and window flags are checked after a further frame, while ChangeVehicle
 * hands over the sources at once. Muting and stopping are kept apart throughout: a muted source
 * still counts as playing and keeps its pitch.
 */
#include "ToolFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/PlayOnceOnLocomotive.h"

namespace vehicles_test {
namespace {

// A vehicle with its five sources at `volume` and whatever record fields and components it needs.
std::string sounding(const std::string& name, const std::string& fields, const std::string& components = "",
                     const std::string& children = "", float volume = 0.9f) {
    // `fields` and `children` get their comma here and may be empty, while `components` has to
    // bring its own leading comma, as in ", {...}". The five sources come first among the
    // children.
    return R"({"name": ")" + name + R"(", "components": [{"type": "VehicleParam")" + (fields.empty() ? "" : ", " + fields) + "}" +
           components + R"(], "children": [)" + sounds(volume) + (children.empty() ? "" : "," + children) + "]}";
}

class VehicleSoundsTest : public ToolFixture {
protected:
    // The parameter named source hides the method of that name, hence this->.
    float volume(const std::string& vehicle, const char* source) { return this->source(vehicle, source).volume; }
};

constexpr const char* kSources[] = {"Engine_Sound", "Joint1_Sound", "Joint2_Sound", "Joint3_Sound", "Action_Sound"};

// The worked case is 0.9 / 1.5 = 0.6. Dividing twice, for instance once per vehicle in the level,
// would give 0.4, which is why two vehicles are loaded.
TEST_F(VehicleSoundsTest, TheVolumeFactorDividesEverySourceOfEveryVehicleOnceAndAMissingOrZeroFactorCountsAsOne) {
    struct Case {
        const char* name;
        // Tells a preference that was never stored from one stored as 0. Both must leave 0.9 as it
        // is rather than divide by zero.
        bool set;
        float factor, expected;
    } cases[] = {{"title's 1.5", true, 1.5f, 0.6f}, {"absent", false, 0, 0.9f}, {"zero", true, 0, 0.9f}};
    for (const Case& c : cases) {
        startEngine();
        // One engine serves all the cases, since startEngine returns early after the first call,
        // so the 1.5 of the first case would otherwise carry over into the absent one.
        engine::prefs().deleteAll();
        if (c.set) setPref("VolumeLevel_Factor", c.factor);
        loadLevel(sounding("A", "") + "," + sounding("B", ""), R"("A", "B")");
        // More than one frame, so that a division repeated per frame would show: 0.9, 0.6, 0.4 and
        // so on.
        frames(3);
        for (const char* vehicle : {"A", "B"})
            for (const char* s : kSources) EXPECT_NEAR(volume(vehicle, s), c.expected, 1e-6f) << c.name << " " << vehicle << "/" << s;
    }
}

// Only Engine_Sound exists here, so the other four names must turn up together in one warning, and
// the vehicle must work without them.
TEST_F(VehicleSoundsTest, AVehicleMissingSomeSourcesStillDrivesAndIsReportedOnce) {
    engine::LogCapture log;
    loadLevel(R"({"name": "Car", "components": [{"type": "VehicleParam", "WheelsObj": ["Car/W"], "wheelCount": 1, "wheelsSpeed": 90,
                   "WheelsBody": "Car/Body", "jointCount": 1, "GUIControlTypesList": ["RightUpDownGroup"]}],
                 "children": [{"name": "Vehicle_Sound", "children": [{"name": "Engine_Sound", "components": [{"type": "AudioSource", "clip": "tone"}]}]},
                   {"name": "Body", "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D"},
                     {"type": "WheelJoint2D", "connectedBody": "Car/W"}]},
                   {"name": "W", "transform": {"position": [0, -1]}, "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "CircleCollider2D"}]}]})",
              R"("Car")");
    control->SetVehicleMovementRight();
    // Works the one joint, whose Joint1_Sound is absent, so the missing source is met while it
    // would be in use.
    control->SetRightJointUpMovement();
    // 60 steps of 0.02 s make 1.2 s of driving, enough to bring the motor above 80 of the 90 asked
    // for. They also give a warning repeated per frame the chance to push the count past one.
    step(60);
    EXPECT_GT(get<engine::WheelJoint2D>("Car/Body").motorSpeed(), 80.f) << "it drives";
    EXPECT_TRUE(source("Car", "Engine_Sound").isPlaying());
    EXPECT_EQ(log.count("lacks the sound sources Joint1_Sound, Joint2_Sound, Joint3_Sound, Action_Sound"), 1);
}

// Inputs and the engine pitch they should give, for one propulsion type.
struct PitchCase {
    const char* kind;
    float drive, vertical, pitch;
};

class EnginePitch : public VehicleSoundsTest, public ::testing::WithParamInterface<PitchCase> {};

// The expected pitch is EnginePitch + EnginePitchScale * input. Input is the size of the drive, or
// for withRotor and underWater the larger of the drive's and the vertical input's sizes.
TEST_P(EnginePitch, RisesWithTheDriveAndForFlyersWithTheVerticalInputToo) {
    const PitchCase c = GetParam();
    loadLevel(sounding("V", std::string(R"("vehiclePropulsionType": ")") + c.kind + R"(", "EnginePitch": 1, "EnginePitchScale": 0.3)"),
              R"("V")");
    frames(1);
    // The directions are written straight into the fields, so the pitch can be checked at chosen
    // values without waiting for a button's ramp.
    control->RightLeftDirection = c.drive;
    control->UpDownDirection = c.vertical;
    frames(1);
    EXPECT_NEAR(source("V", "Engine_Sound").pitch, c.pitch, 1e-5f) << c.kind;
    EXPECT_TRUE(source("V", "Engine_Sound").isPlaying());
}

// With pitch 1 and scale 0.3, underWater at 0.2 and 0.5 takes the larger and gives 1 + 0.3 * 0.5 =
// 1.15; adding the two would give 1.21. The boat's -0.5 counts as 0.5, and withWheels ignores the
// vertical 1 and stays at 1.
INSTANTIATE_TEST_SUITE_P(Cases, EnginePitch,
                         ::testing::Values(PitchCase{"withRotor", 0, -1, 1.3f}, PitchCase{"withRotor", 0.5f, 1, 1.3f},
                                           PitchCase{"underWater", 0.2f, 0.5f, 1.15f}, PitchCase{"withWheels", 0, 1, 1},
                                           PitchCase{"boat", -0.5f, 0, 1.15f}));

// Goes through the button and its ramp, unlike the cases above: 0.8 + 0.5 * 1 = 1.3 at full input.
TEST_F(VehicleSoundsTest, TheHelicopterHoveringUpAtFullInputHasItsFullEnginePitch) {
    loadLevel(sounding("Heli", R"("vehiclePropulsionType": "withRotor", "RotorBody": "Heli/Body", "EnginePitch": 0.8, "EnginePitchScale": 0.5)",
                       "", R"({"name": "Body", "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}]})"),
              R"("Heli")");
    control->SetVehicleMovementUp();
    frames(70); // past the one-second ramp
    // Compared exactly, because the ramp has to end on 1 and not just near it or beyond it.
    EXPECT_EQ(control->UpDownDirection, 1);
    EXPECT_NEAR(source("Heli", "Engine_Sound").pitch, 1.3f, 1e-5f);
}

// The pitch is still computed while muted, so a source that is unmuted has the pitch of the
// current input.
TEST_F(VehicleSoundsTest, SoundOffOrAnEndWindowMutesTheActiveSourcesWhichKeepTheirPitchAndSoundOnUnmutesThem) {
    loadLevel(sounding("V", R"("EnginePitch": 1, "EnginePitchScale": 1, "jointCount": 1, "JointPitch": 2,
                                "GUIControlTypesList": ["LeftUpDownGroup"])"),
              R"("V")");
    frames(1);
    EXPECT_FALSE(source("V", "Engine_Sound").mute);
    // The setting is inverted: 1 means sound off and 0 means sound on.
    setPref("soundStatus", 1);
    frames(1);
    EXPECT_TRUE(source("V", "Engine_Sound").mute);
    EXPECT_TRUE(source("V", "Joint1_Sound").mute);
    EXPECT_TRUE(source("V", "Action_Sound").mute);
    setPref("soundStatus", 0);
    frames(1);
    EXPECT_FALSE(source("V", "Engine_Sound").mute);
    // Sound is on again at this point, so the mute that follows can only come from the end window.
    level->MissionSuccessfulDisplayed = true;
    control->RightLeftDirection = 0.5f;
    // LeftUpDownGroup is first in the control list, so this input drives joint 1. The sign is
    // dropped: JointPitch 2 at -1 gives pitch 2, just as the engine gets 1 + 1 * 0.5 = 1.5.
    control->LeftUpDownDirection = -1;
    frames(1);
    EXPECT_TRUE(source("V", "Engine_Sound").mute);
    EXPECT_NEAR(source("V", "Engine_Sound").pitch, 1.5f, 1e-5f) << "the pitch still follows";
    EXPECT_NEAR(source("V", "Joint1_Sound").pitch, 2.f, 1e-5f);
}

// A control group's place in GUIControlTypesList decides which joint, and so which joint source,
// it drives. "Two" owns a Joint3_Sound and an Action_Sound as well, but must leave both alone.
TEST_F(VehicleSoundsTest, EachVehicleTakesOnlyTheJointSourcesItDrivesAndAnIdleJointPlaysOnAtPitchZero) {
    loadLevel(sounding("Three", R"("jointCount": 3, "GUIControlTypesList": ["RightUpDownGroup", "JoystickGroupA", "JoystickGroupB"])") + "," +
                  sounding("Two", R"("jointCount": 2, "GUIControlTypesList": ["RightUpDownGroup", "LeftUpDownGroup"], "actionButtonPresence": "No")"),
              R"("Three", "Two")");
    frames(1);
    // Addresses are compared, since both vehicles have sources of the same names.
    EXPECT_EQ(control->joint3Sound.get(), &source("Three", "Joint3_Sound"));
    EXPECT_EQ(control->actionSound.get(), &source("Three", "Action_Sound"));
    EXPECT_TRUE(source("Three", "Joint3_Sound").isPlaying());
    EXPECT_EQ(source("Three", "Joint3_Sound").pitch, 0) << "idle";
    // No frame runs before the checks that follow: the switch itself stops the old sources and
    // assigns the new ones, and it clears joint 3 because "Two" has only two joints.
    control->ChangeVehicle();
    EXPECT_FALSE(source("Three", "Engine_Sound").isPlaying()) << "the switch stops the sources it leaves";
    EXPECT_EQ(control->joint1Sound.get(), &source("Two", "Joint1_Sound"));
    EXPECT_EQ(control->joint2Sound.get(), &source("Two", "Joint2_Sound"));
    EXPECT_EQ(control->joint3Sound.get(), nullptr);
    EXPECT_EQ(control->actionSound.get(), &source("Three", "Action_Sound")) << "without an action button it keeps the last";
    // LeftUpDownGroup is second in the list of "Two", so joint 2 sounds. Its record gives no
    // JointPitch, and full input is expected to give 1.
    control->LeftUpDownDirection = 1;
    frames(1);
    EXPECT_EQ(source("Two", "Joint2_Sound").pitch, 1);
    EXPECT_FALSE(source("Two", "Joint3_Sound").isPlaying());
}

TEST_F(VehicleSoundsTest, OnlyTheActiveEmergencyVehiclesSirenSoundsAndAnEndWindowMutesIt) {
    // The three dots stand for the vehicle's name and are replaced in a copy for each truck,
    // giving "Fire/Siren" and "Police/Siren".
    const std::string siren = R"(, {"type": "emergencyVehicles", "emergencySound": ".../Siren"})";
    auto truck = [&](const std::string& name) {
        std::string s = siren;
        s.replace(s.find("..."), 3, name);
        return sounding(name, "", s, R"({"name": "Siren", "components": [{"type": "AudioSource", "clip": "tone", "loop": true}]})");
    };
    loadLevel(truck("Fire") + "," + truck("Police"), R"("Fire", "Police")");
    auto& fire = get<engine::AudioSource>("Fire/Siren");
    auto& police = get<engine::AudioSource>("Police/Siren");
    frames(1);
    EXPECT_TRUE(fire.isPlaying());
    EXPECT_FALSE(police.isPlaying());
    control->ChangeVehicle();
    frames(1);
    EXPECT_FALSE(fire.isPlaying());
    EXPECT_TRUE(police.isPlaying());
    level->MissionFailedDisplayed = true;
    frames(1);
    EXPECT_TRUE(police.mute);
    // The window closes and sound goes off before the same frame, so the siren has to stay muted
    // as one reason replaces the other.
    setPref("soundStatus", 1);
    level->MissionFailedDisplayed = false;
    frames(1);
    EXPECT_TRUE(police.mute);
    setPref("soundStatus", 0);
    frames(1);
    EXPECT_FALSE(police.mute);
    EXPECT_TRUE(police.isPlaying());
}

// The horn is an AudioSource on the vehicle itself. soundplayed remembers that it has sounded
// during this turn and is cleared while another vehicle is active.
TEST_F(VehicleSoundsTest, TheLocomotiveHornsOnceEachTimeItBecomesActiveSilentWhileSoundIsOff) {
    loadLevel(sounding("Loco", "", R"(, {"type": "AudioSource", "clip": "tone"}, {"type": "PlayOnceOnLocomotive"})") + "," + sounding("Car", ""),
              R"("Loco", "Car")");
    auto& horn = get<engine::AudioSource>("Loco");
    frames(1);
    EXPECT_TRUE(horn.isPlaying()) << "active from the start: in the first frame";
    // Stopped by hand, so that playing again later can only mean a new start.
    horn.stop();
    frames(5);
    EXPECT_FALSE(horn.isPlaying()) << "once";
    control->ChangeVehicle();
    frames(1);
    EXPECT_FALSE(get<game::PlayOnceOnLocomotive>("Loco").soundplayed);
    control->ChangeVehicle();
    frames(1);
    EXPECT_TRUE(horn.isPlaying()) << "again on coming back";
    horn.stop();
    // Sound goes off before the locomotive is left and taken up again, so its next turn begins
    // silent.
    setPref("soundStatus", 1);
    control->ChangeVehicle();
    frames(1);
    // The frame just run lets the locomotive spend time inactive, after which soundplayed was seen
    // cleared above. Without it, silence would not show that the setting was the cause.
    control->ChangeVehicle();
    frames(1);
    EXPECT_FALSE(horn.isPlaying());
    // Turning sound on must not make up for the missed horn: that turn has been used.
    setPref("soundStatus", 0);
    frames(3);
    EXPECT_FALSE(horn.isPlaying()) << "that turn stays silent";
}

TEST_F(VehicleSoundsTest, SmokeAndSirenLightsShowOnlyOnTheActiveVehicle) {
    auto truck = [](const std::string& name) {
        // playOnAwake is off, so activating the object would not make it smoke; emission has to be
        // started for it. "Lights" is an empty object, as only its active state matters.
        return sounding(name, R"("smokePresence": "Yes", "smokeObj": ")" + name + R"(/Smoke", "sirenPresence": "Yes", "sirenObj": ")" + name + R"(/Lights")",
                        "", R"({"name": "Smoke", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}, {"name": "Lights"})");
    };
    loadLevel(truck("A") + "," + truck("B"), R"("A", "B")");
    frames(1);
    EXPECT_TRUE(find("A/Smoke").activeSelf());
    EXPECT_TRUE(get<engine::ParticleSystem>("A/Smoke").isEmitting());
    EXPECT_TRUE(find("A/Lights").activeSelf());
    EXPECT_FALSE(find("B/Smoke").activeSelf());
    EXPECT_FALSE(find("B/Lights").activeSelf());
    control->ChangeVehicle();
    frames(1);
    EXPECT_FALSE(find("A/Smoke").activeSelf());
    EXPECT_FALSE(find("A/Lights").activeSelf());
    EXPECT_TRUE(find("B/Smoke").activeSelf());
    EXPECT_TRUE(get<engine::ParticleSystem>("B/Smoke").isEmitting());
    EXPECT_TRUE(find("B/Lights").activeSelf());
    control->ChangeVehicle();
    frames(1);
    EXPECT_TRUE(get<engine::ParticleSystem>("A/Smoke").isEmitting()) << "puffs again on coming back";
}

// This loop belongs to the level and not to a vehicle, so no vehicles are listed. It obeys
// musicStatus, and it is stopped where vehicle sources are muted.
TEST_F(VehicleSoundsTest, TheSubmarineLoopFollowsTheMusicSettingAndStopsAtAnEndWindow) {
    // Stored before the load, so that the starting volume becomes 0.8 / 2 = 0.4.
    setPref("VolumeLevel_Factor", 2.f);
    loadLevel(R"({"name": "Sea", "components": [{"type": "AudioSource", "clip": "tone", "loop": true, "volume": 0.8}, {"type": "submarine_Sound"}]})", "");
    auto& loop = get<engine::AudioSource>("Sea");
    frames(1);
    EXPECT_NEAR(loop.volume, 0.4f, 1e-6f);
    EXPECT_TRUE(loop.isPlaying());
    setPref("soundStatus", 1);
    frames(1);
    EXPECT_TRUE(loop.isPlaying()) << "the sound setting is not its own";
    setPref("musicStatus", 1);
    frames(1);
    EXPECT_FALSE(loop.isPlaying());
    setPref("musicStatus", 0);
    frames(1);
    EXPECT_TRUE(loop.isPlaying());
    level->MissionSuccessfulDisplayed = true;
    frames(1);
    EXPECT_FALSE(loop.isPlaying());
}

} // namespace
} // namespace vehicles_test
