/*
 * Puts the action button through whole scenes: the tests write vehicles as JSON, load them, press
 * by calling ActionButtonActuation() and read back the tool's state, the icon's tint, the
 * Action_Sound source and the recorded pulses. A press acts inside the call, and the frame steps
 * then keep tint and sound in line with the tool, so several checks are repeated after a frame.
 * The first vehicle named in the level is served until ChangeVehicle() moves on, and the next
 * frame stops a tool left running behind it.
 */
#include "ToolFixture.h"

#include "engine/core/TypeInfo.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/vehicles/tools/DrillBit.h"
#include "game/vehicles/tools/JackHammer.h"
#include "game/vehicles/tools/cement_mixer_script.h"
#include "game/vehicles/GUIControl.h"

#include <functional>

namespace vehicles_test {
namespace {

using platform::HapticKind;

// Returns two sibling objects joined by a comma, ready for a vehicle's child list. The hinge finds
// its blade by full path, so `vehicle` must be the name the vehicle has in the scene. Gravity is
// off so that the bodies don't fall.
std::string sawParts(const std::string& vehicle, float motorSpeed) {
    return R"({"name": "Body", "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D"},
        {"type": "HingeJoint2D", "connectedBody": ")" + vehicle + R"(/Blade", "anchor": [1, 0], "useMotor": true,
         "motorSpeed": )" + std::to_string(motorSpeed) + R"(, "maxMotorTorque": 321}]},
      {"name": "Blade", "transform": {"position": [1, 0]}, "components": [{"type": "RigidBody2D", "gravityScale": 0},
        {"type": "CircleCollider2D", "radius": 0.3}]})";
}

// The part that carries a bit or a nozzle, and the tool's child below it.
std::string nested(const std::string& part, const std::string& child, const std::string& components) {
    // `components` is pasted between the array brackets as it stands, so it may hold several
    // objects joined by commas, as kNozzle does.
    return R"({"name": ")" + part + R"(", "children": [{"name": ")" + child + R"(", "components": [)" + components + "]}]}";
}
const std::string kBit = R"({"type": "DrillBit"})";
const std::string kHammer = R"({"type": "JackHammer", "actionSpeed": 4})";
const std::string kNozzle = R"({"type": "ParticleSystem", "rateOverTime": 0}, {"type": "cement_mixer_script"})";

class ActionButtonTest : public ToolFixture {
protected:
    engine::HingeJoint2D& saw(const std::string& vehicle) { return get<engine::HingeJoint2D>(vehicle + "/Body"); }
};

// --- The saw ---------------------------------------------------------------------------------

TEST_F(ActionButtonTest, TheSawTurnsOnAt200BlackAndOffAtZeroWhiteKeepingItsTorque) {
    for (const bool large : {false, true}) {
        const std::string button = large ? "Large" : "Small";
        load(scene(kButtons + "," + toolVehicle("Saw", "Saw", large, sawParts("Saw", 0)), R"("Saw")", "", kButtonLayout));
        frames(1);
        control->ActionButtonActuation();
        // A press writes the motor speed alone, 0 to 200 and back, so the torque must still be the
        // 321 that sawParts() gave it.
        EXPECT_EQ(saw("Saw").motorSpeed(), 200) << button;
        EXPECT_EQ(saw("Saw").maxMotorTorque(), 321) << button;
        expectTint(icon(button, "Saw").color, kBlack, button + " after the first press");
        EXPECT_TRUE(source("Saw", "Action_Sound").isPlaying()) << button;
        frames(2);
        expectTint(icon(button, "Saw").color, kBlack, button + " stays black while it runs");
        control->ActionButtonActuation();
        EXPECT_EQ(saw("Saw").motorSpeed(), 0) << button;
        expectTint(icon(button, "Saw").color, kWhite, button + " after the second press");
        EXPECT_FALSE(source("Saw", "Action_Sound").isPlaying()) << button;
        EXPECT_TRUE(haptics.pulses.empty()) << "a saw gives no pulse";
    }
}

TEST_F(ActionButtonTest, ASawAuthoredAtAnotherSpeedNeverRespondsAndKeepsItsIconTint) {
    // 50 is neither the 0 that counts as off nor the 200 that counts as on, so a press finds
    // nothing to switch. The icon is painted red so that a black or white written by a press or a
    // frame step would show.
    loadLevel(toolVehicle("Saw", "Saw", false, sawParts("Saw", 50)), R"("Saw")");
    const engine::Color red{1, 0, 0, 1};
    icon("Small", "Saw").color = red;
    for (int press = 0; press < 3; ++press) {
        control->ActionButtonActuation();
        frames(1);
        EXPECT_EQ(saw("Saw").motorSpeed(), 50) << "press " << press;
        expectTint(icon("Small", "Saw").color, red, "press " + std::to_string(press));
        EXPECT_FALSE(source("Saw", "Action_Sound").isPlaying());
    }
}

TEST_F(ActionButtonTest, ASawAuthoredAt200StartsOutRunningAndSounding) {
    // No press is made: a motor already at 200 counts as running, so one frame step must blacken
    // the icon and start the sound by itself.
    loadLevel(toolVehicle("Saw", "Saw", false, sawParts("Saw", 200)), R"("Saw")");
    frames(1);
    expectTint(icon("Small", "Saw").color, kBlack, "running from the start");
    EXPECT_TRUE(source("Saw", "Action_Sound").isPlaying());
}

// --- Bits and nozzles ------------------------------------------------------------------------

struct SwitchCase {
    const char* tool;
    const char* part;
    const char* child;
    // Kept apart from `tool` because the two can differ: the tool "Concrete" uses the icon
    // "Cement", and "Jackhammer" uses "JackHammer".
    const char* icon;
    bool nozzle;
};

class SwitchedTools : public ActionButtonTest, public ::testing::WithParamInterface<SwitchCase> {
protected:
    bool state(const std::string& path) {
        engine::GameObject& o = find(path);
        // Each component type keeps its own switch, so they are tried in turn. An object with
        // neither a bit nor a hammer must carry the mixer script, whose `pour` is read without a
        // check.
        if (auto* bit = o.getComponent<game::DrillBit>()) return bit->startAction;
        if (auto* hammer = o.getComponent<game::JackHammer>()) return hammer->startAction;
        return o.getComponent<game::cement_mixer_script>()->pour;
    }
};

TEST_P(SwitchedTools, EachPressTogglesTheToolItsIconAndItsSoundAndANozzlePulsesOnStart) {
    const SwitchCase c = GetParam();
    // Nozzles get the emitter and its script. Among the others the icon name tells the hammer from
    // the bits, so Drill and Screw both run on a DrillBit.
    const std::string components = c.nozzle ? kNozzle : (std::string(c.icon) == "JackHammer" ? kHammer : kBit);
    loadLevel(toolVehicle("V", c.tool, false, nested(c.part, c.child, components)), R"("V")");
    frames(1);
    const std::string path = std::string("V/") + c.part + "/" + c.child;
    // Odd presses switch on and even ones off. Four presses therefore hold two starts, the first
    // and the third, which is where the two pulses of a nozzle come from.
    for (int press = 1; press <= 4; ++press) {
        control->ActionButtonActuation();
        const bool on = press % 2 == 1;
        EXPECT_EQ(state(path), on) << c.tool << " press " << press;
        expectTint(icon("Small", c.icon).color, on ? kBlack : kWhite, std::string(c.tool) + " press " + std::to_string(press));
        EXPECT_EQ(source("V", "Action_Sound").isPlaying(), on) << c.tool;
        frames(1);
    }
    EXPECT_EQ(pulses(HapticKind::MediumImpact), c.nozzle ? 2 : 0) << c.tool << ": one pulse on each start";
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchedTools,
                         ::testing::Values(SwitchCase{"Drill", "Body", "Drill", "Drill", false},
                                           SwitchCase{"Screw", "Drill", "Bit", "Screw", false},
                                           SwitchCase{"Jackhammer", "Hammer", "Bit", "JackHammer", false},
                                           SwitchCase{"Water", "WaterHose", "water", "Water", true},
                                           SwitchCase{"Concrete", "Body", "cement", "Cement", true},
                                           SwitchCase{"Asphalt", "Body", "asphalt", "Asphalt", true}),
                         [](const auto& info) { return std::string(info.param.tool); });

// The tool and its icon are looked up once and kept; every change of names and parts between
// frames is followed as a fresh lookup would.
TEST_F(ActionButtonTest, TheButtonFollowsEveryChangeOfTheToolsPartsAndIcons) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* bit;  // the DrillBit the press must switch on
        const char* icon; // the icon it must blacken
    };
    const Case cases[] = {
        {"nothing", [] {}, "V/Body/Drill", "UI/Small/Drill"},
        {"the bit renamed and another named in its place",
         [this] {
             // The old bit stays alive under its new name, so a lookup that only checked whether
             // its object still exists would go on switching the wrong one.
             find("V/Body/Drill").setName("Old");
             find("V/Body/Spare").setName("Drill");
         },
         "V/Body/Drill", "UI/Small/Drill"},
        {"the bit destroyed and a new one made",
         [this] {
             // A frame passes between the removal and the new bit, so the button goes through a
             // frame with no tool to find and must pick up the new one afterwards.
             eng->world().destroy(&find("V/Body/Drill"));
             frames(1);
             eng->world().createObject("Drill", &find("V/Body")).addComponent<game::DrillBit>();
         },
         "V/Body/Drill", "UI/Small/Drill"},
        {"the part moved below another", [this] { find("V/Body").setParent(&find("V/Vehicle_Sound")); }, "V/Vehicle_Sound/Body/Drill",
         "UI/Small/Drill"},
        {"the icon renamed and another named in its place",
         [this] {
             find("UI/Small/Drill").setName("OldIcon");
             find("UI/Small/Saw").setName("Drill");
         },
         "V/Body/Drill", "UI/Small/Drill"},
        {"the button switched", [this] { get<game::GUIControl>("GameController").actionButton = &find("UI/Large"); }, "V/Body/Drill",
         "UI/Large/Drill"},
    };
    for (const Case& c : cases) {
        loadLevel(toolVehicle("V", "Drill", false, nested("Body", "Drill", kBit) + R"(, {"name": "Spare", "components": [)" + kBit + "]}"),
                  R"("V")");
        // nested() gives a part one child, so the spare bit is made beside Body and moved into it
        // here. The two frames then let the button settle on its tool and icon before anything
        // changes.
        find("V/Spare").setParent(&find("V/Body"));
        frames(2);
        c.change();
        frames(1);
        control->ActionButtonActuation();
        EXPECT_TRUE(get<game::DrillBit>(c.bit).startAction) << c.what;
        expectTint(get<engine::Image>(c.icon).color, kBlack, c.what);
        frames(1);
        expectTint(get<engine::Image>(c.icon).color, kBlack, std::string(c.what) + ", a frame on");
    }
}

TEST_F(ActionButtonTest, SwitchingAwayFromARunningDrillStopsItWhitensItsIconAndSilencesItInOneFrame) {
    loadLevel(toolVehicle("Digger", "Drill", false, nested("Body", "Drill", kBit)) + "," +
                  toolVehicle("Other", "Saw", true, sawParts("Other", 0), "", 10),
              R"("Digger", "Other")");
    frames(1);
    control->ActionButtonActuation();
    frames(1);
    // Unless the drill is running and sounding at this point, the checks after the switch would
    // pass without proving anything.
    ASSERT_TRUE(get<game::DrillBit>("Digger/Body/Drill").startAction);
    ASSERT_TRUE(source("Digger", "Action_Sound").isPlaying());
    control->ChangeVehicle();
    frames(1);
    EXPECT_FALSE(get<game::DrillBit>("Digger/Body/Drill").startAction);
    expectTint(icon("Small", "Drill").color, kWhite, "the drill's icon");
    EXPECT_FALSE(source("Digger", "Action_Sound").isPlaying());
    frames(5);
    EXPECT_FALSE(source("Digger", "Action_Sound").isPlaying()) << "nothing starts it again";
}

TEST_F(ActionButtonTest, ASawLeftRunningIsStoppedOnTheSwitchAndAnotherVehiclesRunningSawStopsToo) {
    loadLevel(toolVehicle("A", "Saw", false, sawParts("A", 0)) + "," + toolVehicle("B", "Saw", false, sawParts("B", 200), "", 10),
              R"("A", "B")");
    frames(1);
    EXPECT_EQ(saw("B").motorSpeed(), 0) << "an inactive vehicle's saw does not run";
    // No frame runs between the press and the switch, so A's saw is started and left at once. The
    // next frame step must still find it and stop it.
    control->ActionButtonActuation();
    control->ChangeVehicle();
    frames(1);
    EXPECT_EQ(saw("A").motorSpeed(), 0);
}

TEST_F(ActionButtonTest, ASawWhoseHingeTheDestructionRemovedIsLeftAloneByThePressAndTheFrameSteps) {
    loadLevel(toolVehicle("A", "Saw", false, sawParts("A", 0)) + "," + toolVehicle("B", "Saw", false, sawParts("B", 0), "", 10),
              R"("A", "B")");
    frames(1);
    control->ActionButtonActuation();
    frames(1);
    eng->world().destroy(&saw("A")); // as the vehicle's destruction removes its joints
    eng->world().destroy(&saw("B"));
    frames(1);
    ASSERT_EQ(find("A/Body").getComponent<engine::HingeJoint2D>(), nullptr);
    control->ActionButtonActuation();
    frames(1);
    control->ChangeVehicle();
    frames(2);
    // Without a hinge there is no motor speed to choose a tint by, so the press, the frame steps
    // and the switch all leave the icon unpainted and the black of the first press remains.
    expectTint(icon("Small", "Saw").color, kBlack, "the last tint stays");
}

TEST_F(ActionButtonTest, WithSoundOffAToolRunsSilentlyAndItsSoundStartsOnceSoundIsOnAndTheGameRuns) {
    // Here 1 means sound off and 0 means on. The only press comes while sound is off, so the later
    // start has to come from a frame step that finds the drill running.
    setPref("soundStatus", 1);
    loadLevel(toolVehicle("V", "Drill", false, nested("Body", "Drill", kBit)), R"("V")");
    frames(1);
    control->ActionButtonActuation();
    frames(2);
    EXPECT_TRUE(get<game::DrillBit>("V/Body/Drill").startAction);
    EXPECT_FALSE(source("V", "Action_Sound").isPlaying());
    setPref("soundStatus", 0);
    level->Paused = true;
    frames(1);
    EXPECT_FALSE(source("V", "Action_Sound").isPlaying()) << "not while paused";
    level->Paused = false;
    frames(1);
    EXPECT_TRUE(source("V", "Action_Sound").isPlaying());
}

// --- Other tools -------------------------------------------------------------------------------

TEST_F(ActionButtonTest, ALauncherFiresOnceAndPulsesOncePerPress) {
    eng.write("templates/Shot.json", R"({"name": "Shot", "components": [{"type": "RigidBody2D", "gravityScale": 0},
        {"type": "CircleCollider2D", "radius": 0.1}, {"type": "missileObj"}]})");
    loadLevel(R"({"name": "Tank", "components": [{"type": "VehicleParam", "actionButtonType": "Missile"},
                    {"type": "missile", "missileObj": "Shot", "missileObjInstantiatePos": "Tank/MainArm/Muzzle"}],
                  "children": [{"name": "MainArm", "children": [{"name": "Muzzle", "transform": {"position": [4, 0]}}]}, )" +
                  sounds() + "]}",
              R"("Tank")");
    frames(1);
    for (int i = 0; i < 3; ++i) control->ActionButtonActuation();
    int fired = 0;
    // A fired shot hangs under MainArm with the name "Missile", not the template's "Shot".
    // Counting by name leaves out Muzzle, which is a child of the same arm.
    for (const auto& c : find("Tank/MainArm").children()) fired += c->name() == "Missile";
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(pulses(HapticKind::MediumImpact), 3);
}

TEST_F(ActionButtonTest, NoActionButtonOrAMagnetIgnoresPressesAndTheFrameStepsLeaveTheToolAlone) {
    loadLevel(toolVehicle("V", "Drill", false, nested("Body", "Drill", kBit), R"(, "actionButtonPresence": "No")") + "," +
                  toolVehicle("M", "Magnet", false, "", "", 10),
              R"("V", "M")");
    frames(1);
    const engine::Color red{1, 0, 0, 1};
    icon("Small", "Drill").color = red;
    control->ActionButtonActuation();
    // Setting the flag by hand makes the drill count as running. With an action button the frame
    // step would blacken the icon and the switch would clear the flag; here both must hold off.
    get<game::DrillBit>("V/Body/Drill").startAction = true; // as a prop might see it
    frames(1);
    expectTint(icon("Small", "Drill").color, red, "no tint without an action button");
    control->ChangeVehicle();
    frames(1);
    EXPECT_TRUE(get<game::DrillBit>("V/Body/Drill").startAction) << "the switch-off step leaves it alone too";
    control->ActionButtonActuation();
    EXPECT_TRUE(haptics.pulses.size() == 1u) << "only the switch pulsed";
}

TEST_F(ActionButtonTest, AToolMissingFromItsVehicleIsReportedOnceAndItsButtonDoesNothing) {
    engine::LogCapture log;
    // A Screw looks for its DrillBit at Drill/Bit. This vehicle has one at Body/Drill, which must
    // not be taken in its place.
    loadLevel(toolVehicle("V", "Screw", false, nested("Body", "Drill", kBit)), R"("V")");
    // Three frames, a press and another frame all meet the missing tool, yet the log may hold only
    // one line about it.
    frames(3);
    control->ActionButtonActuation();
    frames(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Drill/Bit with DrillBit"));
    EXPECT_EQ(log.count("Drill/Bit"), 1);
}

} // namespace
} // namespace vehicles_test
