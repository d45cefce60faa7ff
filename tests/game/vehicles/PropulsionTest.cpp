/*
 * Builds small levels from JSON strings, feeds input to the vehicle control and checks what comes
 * out on wheel motors, track animators, body velocities, tilt and rotor spin-up. A test composes
 * its scene text, loads it with the list of vehicle names, sets the direction fields on `control`,
 * advances with step() or frames(), and then reads components back by their path. The first name
 * in that list is the active vehicle; the others show how an inactive one is treated. Tests that
 * use animators start the engine and write the controller before loading. The closing suite checks
 * that a whole physics step equals its five parts called in order.
 */
#include "VehicleFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Animator.h"
#include "game/vehicles/helicopterScript.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace vehicles_test {
namespace {

using engine::Vec2;

// A chassis with wheel joints to W1, W2 and Extra; the record drives the first `count` of `wheels`.
std::string car(const std::string& name, const std::string& wheels, int count, float speed, float scaleX = 1,
                const std::string& more = "") {
    // Object paths are built from `name`, so two cars can share a level. The three joints on Body
    // stand in the order W1, W2, Extra, which wheelJoint() relies on, and start at 11: a motor
    // still at 11 was not written, while 0 means it was held. `more` lands inside the VehicleParam
    // record and so must begin with a comma. The text ends with the "]}" that closes the root's
    // children; the track tests search for it to add a child.
    const std::string n = name + "/";
    return R"({"name": ")" + name + R"(", "transform": {"scale": [)" + std::to_string(scaleX) + R"(, 1]},
      "components": [{"type": "VehicleParam", "WheelsObj": [)" + wheels + R"(], "wheelCount": )" + std::to_string(count) +
           R"(, "wheelsSpeed": )" + std::to_string(speed) + R"(, "WheelsBody": ")" + n + R"(Body")" + more + R"(}],
      "children": [
        {"name": "Body", "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [3, 0.5]},
          {"type": "WheelJoint2D", "connectedBody": ")" + n + R"(W1", "motorSpeed": 11},
          {"type": "WheelJoint2D", "connectedBody": ")" + n + R"(W2", "motorSpeed": 11},
          {"type": "WheelJoint2D", "connectedBody": ")" + n + R"(Extra", "motorSpeed": 11}]},
        {"name": "W1", "transform": {"position": [-1, -1]}, "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "CircleCollider2D"}]},
        {"name": "W2", "transform": {"position": [1, -1]}, "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "CircleCollider2D"}]},
        {"name": "Extra", "transform": {"position": [0, -1]}, "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "CircleCollider2D"}]}]})";
}

// A vehicle whose whole body is its root, of propulsion `kind` with body field `bodyField`.
// Each at its own place (`x`) so that they never touch.
std::string floater(const std::string& name, const std::string& kind, const std::string& fields, bool heli = false, float x = 0) {
    // `fields` follows a comma in the record, so it must not be empty. The rigid body sits on the
    // root, and with gravityScale 0 a velocity set by a test stays until the control writes over
    // it.
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + R"(, 0]}, "components": [{"type": "VehicleParam", "vehiclePropulsionType": ")" + kind + "\", " +
           fields + "}" + (heli ? R"(, {"type": "helicopterScript"})" : "") +
           R"(, {"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}]})";
}
// "." stands in for the body's path and must be replaced through named() before the scene is
// loaded.
const std::string kBoat = R"("BoatBody": ".", "xForceBoat": 3)";
const std::string kSub = R"("UnderWaterBody": ".", "xForceUnderWater": 2, "yForceUnderWater": -1.5)";
const std::string kHeli = R"("RotorBody": ".", "xForce": 4, "yForce": -3)";

// Puts `name` in place of each quoted dot in `fields`; the 3 is the length of the dot with its two
// quotes. The search restarts from the beginning after each replacement, so `name` must not itself
// be a dot, or the loop would not end.
std::string named(const std::string& fields, const std::string& name) {
    std::string out = fields;
    for (size_t at; (at = out.find("\".\"")) != std::string::npos;) out.replace(at, 3, "\"" + name + "\"");
    return out;
}

class PropulsionTest : public VehicleFixture {
protected:
    // `i` follows the order of the joints in car(): 0 is W1, 1 is W2, 2 is Extra.
    engine::WheelJoint2D& wheelJoint(const std::string& car, int i) {
        return *find(car + "/Body").getComponents<engine::WheelJoint2D>()[static_cast<size_t>(i)];
    }
    Vec2 velocity(const std::string& path) { return body(path).velocity(); }
    static void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    }
};

// --- Wheels ------------------------------------------------------------------------------------------

TEST_F(PropulsionTest, WheelMotorsAreMatchedByNameAmongTheDrivenWheelsOnly) {
    // The second driven wheel is Decoy/W2, while the joint hangs on Car/W2: the two share just the
    // name, and that is enough for a match. Expected speed is wheelsSpeed times the input, -300 *
    // 0.5 = -150.
    load(scene(car("Car", R"("Car/W1", "Decoy/W2", "Car/Extra")", 2, -300) + "," + car("Idle", R"("Idle/W1", "Idle/W2")", 2, -300) +
                   R"(, {"name": "Decoy", "children": [{"name": "W2"}]})",
               R"("Car", "Idle")"));
    control->RightLeftDirection = 0.5f;
    step();
    EXPECT_FLOAT_EQ(wheelJoint("Car", 0).motorSpeed(), -150);
    EXPECT_FLOAT_EQ(wheelJoint("Car", 1).motorSpeed(), -150) << "another object named W2 still names this wheel";
    EXPECT_FLOAT_EQ(wheelJoint("Car", 2).motorSpeed(), 11) << "Extra is listed third, beyond wheelCount";
    EXPECT_FLOAT_EQ(wheelJoint("Idle", 0).motorSpeed(), 0) << "the inactive vehicle is held";
    // Holding an inactive vehicle reaches just its driven wheels too: Extra is not in Idle's list,
    // so its motor keeps 11 instead of going to 0.
    EXPECT_FLOAT_EQ(wheelJoint("Idle", 2).motorSpeed(), 11);
    EXPECT_FLOAT_EQ(wheelJoint("Car", 0).maxMotorTorque(), 10000) << "the torque is left as the scene set it";

    // The record is read again at each step, so a change made during play counts from the next
    // one: -100 * 0.5 = -50.
    get<game::VehicleParam>("Car").wheelsSpeed = -100; // the stone-wall drill slows it
    step();
    EXPECT_FLOAT_EQ(wheelJoint("Car", 0).motorSpeed(), -50);
}

TEST_F(PropulsionTest, AVehicleWithNoDrivenWheelsGetsNoMotorUpdates) {
    // Two wheels are listed but wheelCount is 0, so the count decides, not the length of the list.
    // Full input over three steps must leave the three motors at their starting 11.
    load(scene(car("Car", R"("Car/W1", "Car/W2")", 0, -300), R"("Car")"));
    control->RightLeftDirection = 1;
    step(3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(wheelJoint("Car", i).motorSpeed(), 11);
}

// --- Track ---------------------------------------------------------------------------------------------

struct TrackCase {
    // `expectedFactor` is the animator speed before trackSpeed is applied; the test multiplies it
    // by the 2 that its record sets.
    float scaleX, wheelsSpeed, drive, expectedFactor;
};

class TrackSign : public PropulsionTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(TrackSign, TheTrackRunsByMirrorAndForwardSense) {
    // The factor is the drive, with its sign turned by the signs of scaleX and wheelsSpeed: minus
    // sign(scaleX) times sign(wheelsSpeed) times drive. For {1, -200, -0.5} that is -(1 * -1 *
    // -0.5) = -0.5, and with trackSpeed 2 the animator gets -1. The size of wheelsSpeed plays no
    // part.
    const TrackCase c = GetParam();
    startEngine();
    writeAnimator("Tread", R"({"parameters": [{"name": "animSpeed", "type": "float"}], "states": [{"name": "Run", "clip": {}}]})");
    std::string tank = car("T", "", 0, c.wheelsSpeed, c.scaleX, R"(, "trackPresence": "Yes", "TrackObj": "T/Track", "trackSpeed": 2)");
    // rfind finds the bracket that closes the root's children, so Track becomes one more child of
    // the tank. Its own child carries the name ChildTrack, which is what gets it driven along with
    // the track.
    tank.insert(tank.rfind("]}"), R"(, {"name": "Track", "components": [{"type": "Animator", "controller": "Tread"}],
        "children": [{"name": "ChildTrack", "components": [{"type": "Animator", "controller": "Tread"}]}]})");
    load(scene(tank, R"("T")"));
    control->RightLeftDirection = c.drive;
    frames(1);
    EXPECT_FLOAT_EQ(get<engine::Animator>("T/Track").getFloat("animSpeed"), c.expectedFactor * 2);
    EXPECT_FLOAT_EQ(get<engine::Animator>("T/Track/ChildTrack").getFloat("animSpeed"), c.expectedFactor * 2);
}

// The first four rows cover the sign combinations of mirror and wheel speed at full drive, the
// fifth a partial reverse drive. In the last two a zero in either sign source stops the track
// despite full input.
INSTANTIATE_TEST_SUITE_P(Vehicles, TrackSign,
                         ::testing::Values(TrackCase{-1, 200, 1, 1}, TrackCase{1, 200, 1, -1}, TrackCase{-1, -200, 1, -1},
                                           TrackCase{1, -200, 1, 1}, TrackCase{1, -200, -0.5f, -0.5f},
                                           TrackCase{1, 0, 1, 0}, TrackCase{0, 200, 1, 0}));

TEST_F(PropulsionTest, AnInactiveTrackStandsStillAndATrackWithoutChildrenDrivesItsOwnAnimatorOnly) {
    startEngine();
    writeAnimator("Tread", R"({"parameters": [{"name": "animSpeed", "type": "float"}], "states": [{"name": "Run", "clip": {}}]})");
    // A scale of -1 with wheelsSpeed 200 gives the factor +1, and trackSpeed is 1, so animSpeed
    // equals the input. The track has no children here, which must not keep its own animator from
    // being driven.
    auto tank = [](const std::string& name) {
        std::string t = car(name, "", 0, 200, -1, R"(, "trackPresence": "Yes", "TrackObj": ")" + name + R"(/Track", "trackSpeed": 1)");
        t.insert(t.rfind("]}"), R"(, {"name": "Track", "components": [{"type": "Animator", "controller": "Tread"}]})");
        return t;
    };
    load(scene(tank("A") + "," + tank("B"), R"("A", "B")"));
    control->RightLeftDirection = 1;
    frames(1);
    EXPECT_FLOAT_EQ(get<engine::Animator>("A/Track").getFloat("animSpeed"), 1);
    EXPECT_FLOAT_EQ(get<engine::Animator>("B/Track").getFloat("animSpeed"), 0);
    control->ChangeVehicle();
    // The input is set again after the switch, so the checks below do not depend on what changing
    // the vehicle does to it. A must fall back from 1 to 0 while B takes over.
    control->RightLeftDirection = 1;
    frames(1);
    EXPECT_FLOAT_EQ(get<engine::Animator>("A/Track").getFloat("animSpeed"), 0);
    EXPECT_FLOAT_EQ(get<engine::Animator>("B/Track").getFloat("animSpeed"), 1);
}

// The track animators are kept from frame to frame; each change of the track's parts between
// frames is followed as a fresh lookup would.
TEST_F(PropulsionTest, TheTrackSpeedFollowsEveryChangeOfTheTracksParts) {
    const std::string tread = R"({"parameters": [{"name": "animSpeed", "type": "float"}], "states": [{"name": "Run", "clip": {}}]})";
    using Change = std::function<void()>;
    // One change made between two frames. Both paths are looked up after `change` has run, so they
    // use the new names and parents, such as T/ChildTrack for the child that was moved out.
    struct Case {
        const char* what;
        Change change;
        const char* driven;    // the animator that must take the speed now
        const char* notDriven; // one that must not (already at 0)
    };
    // A child is driven only while it is directly under the track object and named ChildTrack.
    // Other and Spare carry the same animator and stay at 0 unless a change gives one of them that
    // name or makes it the track object.
    const Case cases[] = {
        {"child track renamed away", [this] { find("T/Track/ChildTrack").setName("Gone"); }, "T/Track", "T/Track/Gone"},
        {"another child takes the name",
         [this] {
             find("T/Track/ChildTrack").setName("Gone");
             find("T/Track/Other").setName("ChildTrack");
         },
         "T/Track/ChildTrack", "T/Track/Gone"},
        {"child track moved out", [this] { find("T/Track/ChildTrack").setParent(&find("T")); }, "T/Track",
         "T/ChildTrack"},
        {"track animator replaced",
         [this] {
             eng->world().destroy(&get<engine::Animator>("T/Track"));
             // This frame runs between the removal and the new animator, with the input still at
             // 0, so the control also meets a track whose animator has been destroyed.
             frames(1);
             auto& a = find("T/Track").addComponent<engine::Animator>();
             // This animator does not come from the scene text, so its controller is assigned by
             // hand, before onEnabled() is called.
             a.controller = engine::AnimatorController::load("Tread", nullptr);
             a.onEnabled();
         },
         "T/Track", "T/Track/Other"},
        {"track object switched",
         [this] { get<game::VehicleParam>("T").TrackObj = &find("T/Track/Other"); }, "T/Track/Other",
         "T/Track/Spare"},
    };
    // The changes alter the level for good, so each case starts the engine and loads a level of
    // its own.
    for (const Case& c : cases) {
        startEngine();
        writeAnimator("Tread", tread);
        std::string tank = car("T", "", 0, 200, -1, R"(, "trackPresence": "Yes", "TrackObj": "T/Track", "trackSpeed": 2)");
        tank.insert(tank.rfind("]}"), R"(, {"name": "Track", "components": [{"type": "Animator", "controller": "Tread"}],
            "children": [{"name": "ChildTrack", "components": [{"type": "Animator", "controller": "Tread"}]},
                         {"name": "Other", "components": [{"type": "Animator", "controller": "Tread"}]},
                         {"name": "Spare", "components": [{"type": "Animator", "controller": "Tread"}]}]})");
        load(scene(tank, R"("T")"));
        // The first frame drives the track, so its animators are already in use when the change
        // comes. The second, without input, brings the speeds back to 0; otherwise an animator
        // that rightly dropped out could still show the old 2 and fail the last check.
        control->RightLeftDirection = 1;
        frames(1);
        control->RightLeftDirection = 0;
        frames(1);
        c.change();
        control->RightLeftDirection = 1;
        frames(1);
        EXPECT_FLOAT_EQ(get<engine::Animator>(c.driven).getFloat("animSpeed"), 2) << c.what;
        EXPECT_FLOAT_EQ(get<engine::Animator>(c.notDriven).getFloat("animSpeed"), 0) << c.what;
    }
}

// --- Boat --------------------------------------------------------------------------------------------------

TEST_F(PropulsionTest, TheBoatTakesItsSpeedWhileDrivenDriftsAtZeroAndIsPinnedWhenInactive) {
    load(scene(floater("Boat", "boat", named(kBoat, "Boat")) + "," + floater("Moored", "boat", named(kBoat, "Moored"), false, 10), R"("Boat", "Moored")"));
    body("Boat").setVelocity({0, 2});
    body("Moored").setVelocity({-1, 1});
    // -0.5 * 3 = -1.5 sideways, and the upward 2 set above is replaced by 0 rather than kept.
    control->RightLeftDirection = -0.5f;
    step();
    expectNear(velocity("Boat"), {-1.5f, 0}, "driven: the set speed, nothing vertical");
    expectNear(velocity("Moored"), {0, 0}, "inactive: pinned");
    control->RightLeftDirection = 0;
    body("Boat").setVelocity({1.5f, 0.3f});
    step(3);
    expectNear(velocity("Boat"), {1.5f, 0.3f}, "at exactly 0 nothing is written: it drifts");
    // Moving right is pinned as well, unlike an inactive submarine or helicopter, which may drift
    // that way.
    body("Moored").setVelocity({2, 0});
    step();
    expectNear(velocity("Moored"), {0, 0}, "pinned at every step");
}

// --- Submarine -------------------------------------------------------------------------------------------------

TEST_F(PropulsionTest, TheActiveSubmarineTakesItsSpeedsOrStopsWithoutInput) {
    load(scene(floater("Sub", "underWater", named(kSub, "Sub")), R"("Sub")"));
    // With kSub this gives 1 * 2 = 2 sideways and -(-1.5) * 0.5 = 0.75 upwards. Unlike the boat,
    // the submarine is also written at zero input, so it stops instead of drifting.
    control->RightLeftDirection = 1;
    control->UpDownDirection = 0.5f;
    step();
    expectNear(velocity("Sub"), {2, 0.75f}, "vertical speed is the negated yForce times the input");
    control->RightLeftDirection = 0;
    control->UpDownDirection = 0;
    step();
    expectNear(velocity("Sub"), {0, 0}, "no input: standing");
}

// `stopped` tells whether the inactive vehicle loses this velocity in the step or keeps it
// unchanged.
struct DriftCase {
    Vec2 drift;
    bool stopped;
};

class InactiveDrift : public PropulsionTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(InactiveDrift, AnInactiveSubmarineOrHelicopterIsStoppedOnlyWhenDriftingLeftOrSinking) {
    // The plain vehicle named Active comes first in the list, which leaves both others inactive. A
    // vehicle is stopped when x is below 0 or y is below -0.1, and then loses both components: {3,
    // -0.2} does not keep its 3. A stopped submarine stands, while a stopped helicopter gets {0,
    // -0.1}. That value lies exactly on the bound and does not count as sinking.
    const DriftCase c = GetParam();
    load(scene(R"({"name": "Active", "components": [{"type": "VehicleParam"}]},)" + floater("Sub", "underWater", named(kSub, "Sub")) + "," +
                   floater("Heli", "withRotor", named(kHeli, "Heli"), true, 10),
               R"("Active", "Sub", "Heli")"));
    body("Sub").setVelocity(c.drift);
    body("Heli").setVelocity(c.drift);
    step();
    expectNear(velocity("Sub"), c.stopped ? Vec2{0, 0} : c.drift, "submarine");
    expectNear(velocity("Heli"), c.stopped ? Vec2{0, -0.1f} : c.drift, "helicopter");
}

INSTANTIATE_TEST_SUITE_P(Vehicles, InactiveDrift,
                         ::testing::Values(DriftCase{{5, -0.05f}, false}, DriftCase{{0.5f, 0}, false}, DriftCase{{0, -0.1f}, false},
                                           DriftCase{{-0.01f, 0}, true}, DriftCase{{3, -0.2f}, true}));

// --- Helicopter -------------------------------------------------------------------------------------------------

TEST_F(PropulsionTest, TheActiveHelicopterSinksSlowlyWithoutInputAndStartsAtTheFirstInput) {
    load(scene(floater("Heli", "withRotor", named(kHeli, "Heli"), true), R"("Heli")"));
    auto& script = get<game::helicopterScript>("Heli");
    // Idle sinking is written without any input, yet it must not count as the start.
    step(2);
    expectNear(velocity("Heli"), {0, -0.1f}, "idle");
    EXPECT_FALSE(script.helicopterStart);
    control->UpDownDirection = 1;
    step();
    expectNear(velocity("Heli"), {0, 3}, "rising: the negated yForce");
    EXPECT_TRUE(script.helicopterStart);
    // Any input replaces the idle sinking: with only the sideways one set, the vertical speed is 0
    // and not -0.1.
    control->UpDownDirection = 0;
    control->RightLeftDirection = -1;
    step();
    expectNear(velocity("Heli"), {-4, 0}, "flying left");
    control->RightLeftDirection = 0;
    step();
    EXPECT_TRUE(script.helicopterStart) << "never cleared";
}

TEST_F(PropulsionTest, ADestroyedHelicopterGetsNoVelocityTiltOrStart) {
    load(scene(floater("Heli", "withRotor", named(kHeli, "Heli"), true), R"("Heli")"));
    auto& script = get<game::helicopterScript>("Heli");
    // The flag is set before the first step. Without gravity or a write from the control the body
    // keeps {1, 1}, although the input asks for {4, 3}.
    script.helicopterDestroyed = true;
    body("Heli").setVelocity({1, 1});
    control->RightLeftDirection = 1;
    control->UpDownDirection = 1;
    step(5);
    expectNear(velocity("Heli"), {1, 1}, "left alone");
    EXPECT_FLOAT_EQ(body("Heli").rotation(), 0);
    EXPECT_FALSE(script.helicopterStart);
}

// --- Tilt -------------------------------------------------------------------------------------------------

TEST_F(PropulsionTest, AHelicopterTiltsAtTwelveDegreesPerSecondAndFollowsAFallingInputAtOnce) {
    load(scene(floater("Heli", "withRotor", named(kHeli, "Heli"), true), R"("Heli")"));
    // A step is 0.02 s, so the tilt turns by 12 * 0.02 = 0.24 degrees: 10 steps give -2.4 and 25
    // reach -6. The bound is 6 degrees times the size of the input, and the tilt is opposite in
    // sign to it.
    control->RightLeftDirection = 1;
    step(10);
    EXPECT_NEAR(body("Heli").rotation(), -2.4f, 1e-3f);
    step(15);
    EXPECT_NEAR(body("Heli").rotation(), -6.f, 1e-3f);
    step(20);
    EXPECT_NEAR(body("Heli").rotation(), -6.f, 1e-3f) << "never beyond the input's angle";
    control->RightLeftDirection = 0.5f;
    step();
    EXPECT_NEAR(body("Heli").rotation(), -3.f, 1e-3f) << "the bound shrinks with the input";
    // The bound is now 6 * 0.25 = 1.5. One step of turning from -3 gives -2.76, still outside it,
    // so the step ends at -1.5. From there 12 steps would reach 1.38, and the 13th would pass 1.5
    // and is cut to it.
    control->RightLeftDirection = -0.25f;
    step();
    EXPECT_NEAR(body("Heli").rotation(), -1.5f, 1e-3f) << "clamped to |a| on the other side, then turning at the rate";
    step(13);
    EXPECT_NEAR(body("Heli").rotation(), 1.5f, 1e-3f);
    control->RightLeftDirection = 0;
    step();
    EXPECT_NEAR(body("Heli").rotation(), 0.f, 1e-3f) << "level at once";
}

TEST_F(PropulsionTest, ASubmarineTiltsTowardsMinusTwoAndAHalfDegreesPerUnitOfDrive) {
    load(scene(floater("Sub", "underWater", named(kSub, "Sub")), R"("Sub")"));
    // The rate is the helicopter's 0.24 degrees a step, but the bound is 2.5: the eleventh step
    // would give -2.64 and is cut. Going from -2.5 to 2.5 is 5 degrees, which takes 21 steps,
    // since 20 cover just 4.8.
    control->RightLeftDirection = 1;
    step(10);
    EXPECT_NEAR(body("Sub").rotation(), -2.4f, 1e-3f);
    step();
    EXPECT_NEAR(body("Sub").rotation(), -2.5f, 1e-3f);
    control->RightLeftDirection = -1;
    step(21);
    EXPECT_NEAR(body("Sub").rotation(), 2.5f, 1e-3f);
}

// --- Rotor spin-up -----------------------------------------------------------------------------------------

class RotorSpinUp : public PropulsionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RotorSpinUp, RotorsAndSoundRiseOverOneSecondFromTheFirstInput) {
    // With the mount set to null the rest must still spin up, while the joint on the root keeps
    // motor speed 0.
    const bool rearMount = GetParam();
    startEngine();
    writeAnimator("Rotor", R"({"parameters": [{"name": "startRotation", "type": "bool"}], "states": [{"name": "Spin", "clip": {}}]})");
    load(scene(R"({"name": "Heli", "components": [{"type": "VehicleParam", "vehiclePropulsionType": "withRotor", "RotorBody": "Heli", "yForce": -1},
        {"type": "helicopterScript", "helicopterMainRotor": "Heli/Rotor", "helicopterRearRotorSpeed": 900,
         "helicopterRearRotorMount": )" + std::string(rearMount ? "\"Heli\"" : "null") + R"(, "EngineSound": "Heli/Sound"},
        {"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D"},
        {"type": "WheelJoint2D", "connectedBody": "Heli/Tail", "suspensionFrequency": 0, "maxMotorTorque": 3}],
       "children": [{"name": "Rotor", "components": [{"type": "Animator", "controller": "Rotor"}]},
                    {"name": "Sound", "components": [{"type": "AudioSource", "volume": 0}]},
                    {"name": "Tail", "transform": {"position": [-2, 0]}, "components": [{"type": "RigidBody2D", "gravityScale": 0}]}]})",
               R"("Heli")"));
    auto& rotor = get<engine::Animator>("Heli/Rotor");
    auto& sound = get<engine::AudioSource>("Heli/Sound");
    auto& mount = get<engine::WheelJoint2D>("Heli");
    step(10);
    EXPECT_FALSE(rotor.getBool("startRotation")) << "still until the first input";
    EXPECT_EQ(sound.volume, 0);
    control->UpDownDirection = 1;
    // 25 steps of 0.02 s are half of the one-second rise: rotor speed 1.5 of 3, volume 0.5 of 1,
    // rear motor 450 of 900.
    step(25);
    EXPECT_TRUE(rotor.getBool("startRotation"));
    EXPECT_NEAR(rotor.speed, 1.5f, 1e-4f);
    EXPECT_NEAR(sound.volume, 0.5f, 1e-4f);
    EXPECT_NEAR(mount.motorSpeed(), rearMount ? 450.f : 0.f, 1e-2f);
    // Letting go halfway does not break off the rise. The 40 further steps run past its end, so
    // the exact comparisons also show that the values stop at their maximum.
    control->UpDownDirection = 0;
    step(40);
    EXPECT_FLOAT_EQ(rotor.speed, 3);
    EXPECT_FLOAT_EQ(sound.volume, 1);
    EXPECT_FLOAT_EQ(mount.motorSpeed(), rearMount ? 900.f : 0.f);
    EXPECT_FLOAT_EQ(mount.maxMotorTorque(), 3);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, RotorSpinUp, ::testing::Bool());

// --- Submarine head and wheel shadow ------------------------------------------------------------------------

TEST_F(PropulsionTest, TheSubmarineHeadCollidesOnlyWhileItsSubmarineIsActive) {
    // The head sits two levels below the root that carries the record, so its vehicle is not
    // simply its parent.
    auto sub = [](const std::string& name) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "VehicleParam", "vehiclePropulsionType": "underWater", "UnderWaterBody": ")" +
               name + R"("}, {"type": "RigidBody2D", "gravityScale": 0}],
          "children": [{"name": "Hull", "children": [{"name": "Head", "components": [{"type": "BoxCollider2D"}, {"type": "submarineHead"}]}]}]})";
    };
    load(scene(sub("A") + "," + sub("B"), R"("A", "B")"));
    frames(1);
    EXPECT_TRUE(get<engine::Collider2D>("A/Hull/Head").enabled());
    EXPECT_FALSE(get<engine::Collider2D>("B/Hull/Head").enabled());
    control->ChangeVehicle();
    frames(1);
    EXPECT_FALSE(get<engine::Collider2D>("A/Hull/Head").enabled());
    EXPECT_TRUE(get<engine::Collider2D>("B/Hull/Head").enabled());
}

TEST_F(PropulsionTest, AWheelShadowTurnsWithItsWheel) {
    load(scene(R"({"name": "V", "components": [{"type": "VehicleParam"}], "children": [
        {"name": "Wheel", "transform": {"rotation": 10}}, {"name": "Shadow", "components": [{"type": "wheel_Shadow", "wheelToFollow": "V/Wheel"}]}]})",
               R"("V")"));
    // The wheel starts at 10 and is turned after loading, so the shadow has to follow during the
    // frame rather than copy the angle once at load.
    find("V/Wheel").transform().setLocalRotation(-130);
    frames(1);
    EXPECT_FLOAT_EQ(find("V/Shadow").transform().localRotation(), -130);
}

} // namespace
} // namespace vehicles_test

namespace vehicles_test {
namespace {

class ShippedHelicopter : public VehicleFixture {};

TEST_F(ShippedHelicopter, TiltsAtTwelveDegreesASecondToMinusSixWithItsTailRotorOnAJoint) {
    withShippedAssets();
    load(scene(R"({"template": "Helicopter"})", R"("Helicopter")"));
    ASSERT_NE(find("Helicopter/Body").getComponent<engine::WheelJoint2D>(), nullptr) << "the tail rotor hangs on a joint";
    control->RightLeftDirection = 1; // no ramp runs before a press: the input holds
    const engine::RigidBody2D& heli = body("Helicopter/Body");
    // The bound of -6 is reached at step 25; the other 15 steps show that the tilt stays there.
    // The assertion ends the test at the first step that differs.
    for (int i = 1; i <= 40; ++i) {
        step(1);
        const float expected = std::max(-0.24f * static_cast<float>(i), -6.f); // 12 degrees a second, 0.02 s a step
        ASSERT_NEAR(heli.rotation(), expected, 1e-3f) << "step " << i;
    }
    // The tilt is written to the body, and the object's transform must show it too.
    EXPECT_NEAR(find("Helicopter/Body").transform().rotation(), -6.f, 1e-3f);
}

// --- The whole step ----------------------------------------------------------------------------------------

// A fleet of every kind, a root without a record among them: whichever is active, the physics
// step leaves each motor and velocity with the very bits that its five steps, called one by one
// on the same level, leave.
class WholeStep : public PropulsionTest, public ::testing::WithParamInterface<int> {
protected:
    // Builds the same level and input on each call, which is what makes two runs comparable. The
    // test parameter is a position in the name list: 0 is Car, 4 is Bare, which has no record, and
    // 5 is Heli.
    void loadFleet() {
        std::string arm = armRig("Arm", 1, R"({"type": "HingeJoint2D", "connectedBody": "Arm/Base"})",
                                 R"("JointsObj": ["Arm/Arm"], "JointsSpeed": [40], "JointsTypeList": ["HingeJoint"], )"
                                 R"("GUIControlTypesList": [0], "jointCount": 1)");
        load(scene(car("Car", R"("Car/W1", "Car/W2")", 2, -300) + "," + arm + "," +
                       floater("Boat", "boat", named(kBoat, "Boat"), false, 10) + "," +
                       floater("Sub", "underWater", named(kSub, "Sub"), false, 20) + "," +
                       R"({"name": "Bare", "transform": {"position": [30, 0]}},)" +
                       floater("Heli", "withRotor", named(kHeli, "Heli"), true, 40),
                   R"("Car", "Arm", "Boat", "Sub", "Bare", "Heli")"));
        control->activeVehicleIndex = GetParam();
        control->RightLeftDirection = 0.5f;
        control->UpDownDirection = -0.25f;
        control->RightUpDownDirection = 1;
        // Drifting left, so that the inactive ones are stopped too.
        for (const char* b : {"Boat", "Sub", "Heli"}) body(b).setVelocity({-1, 0.5f});
    }
    // Collects the motor speeds, the velocities and the start flag in a fixed order. They are
    // compared as bit patterns because float equality would take 0 and -0 for the same value.
    std::vector<uint32_t> outcome() {
        std::vector<float> v;
        for (int i = 0; i < 3; ++i) v.push_back(wheelJoint("Car", i).motorSpeed());
        v.push_back(get<engine::HingeJoint2D>("Arm/Arm").motorSpeed());
        for (const char* b : {"Boat", "Sub", "Heli"}) {
            v.push_back(velocity(b).x);
            v.push_back(velocity(b).y);
        }
        v.push_back(get<game::helicopterScript>("Heli").helicopterStart ? 1.f : 0.f);
        std::vector<uint32_t> bits;
        for (float f : v) bits.push_back(std::bit_cast<uint32_t>(f));
        return bits;
    }
};

TEST_P(WholeStep, DrivesEveryVehicleAsItsStepsOneByOne) {
    // The five calls stand in the order the whole step must match. The fleet is then loaded
    // afresh, since a second run on the same level would begin from the results of the first.
    loadFleet();
    control->SetWheelJointParam();
    control->JointFunc();
    control->SetBoatForce();
    control->SetSubmarineForce();
    control->SetHelicopterForce();
    const std::vector<uint32_t> oneByOne = outcome();
    loadFleet();
    control->onPhysicsStep();
    EXPECT_EQ(outcome(), oneByOne);
}
// The range leaves out its end, so the active index runs from 0 to 5, once for each name in the
// list.
INSTANTIATE_TEST_SUITE_P(Vehicles, WholeStep, ::testing::Range(0, 6));

} // namespace
} // namespace vehicles_test
