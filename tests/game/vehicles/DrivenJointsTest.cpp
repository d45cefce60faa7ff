/*
 * Checks how the joint lists in a vehicle's record act on the engine's joints: limits turned round
 * at start-up, motor speeds and rope lengths driven by the control's directions, and a line drawn
 * between two objects. A test loads a rig from scene text, runs a frame so that the mirror sign is
 * taken, sets a direction on `control`, runs physics steps and reads the joint back. The direction
 * stays set until it is changed, so a test that wants a joint at rest has to write 0.
 */
#include "VehicleFixture.h"

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/render/LineRenderer.h"

#include <functional>

namespace vehicles_test {
namespace {

// The record of a rig whose one driven joint sits on `R/Arm`.
std::string oneJoint(const std::string& root, const std::string& type, const std::string& group, float speed = 40,
                     const std::string& more = "") {
    // The lists run in parallel: entry 0 of each describes the same joint. `group` goes in as raw
    // JSON, so a number needs no quotes, and `more` is appended as it is and must bring its own
    // leading comma.
    return R"("JointsObj": [")" + root + R"(/Arm"], "JointsSpeed": [)" + std::to_string(speed) + R"(], "JointsTypeList": [")" + type +
           R"("], "GUIControlTypesList": [)" + group + R"(], "jointCount": 1)" + more;
}

// The limits are lopsided on purpose, since -30 to 60 looks different once turned round. The motor
// speed of 5 differs from anything the drive produces here, so a reading of 5 means the joint was
// left alone.
const char* kHinge = R"({"type": "HingeJoint2D", "connectedBody": "R/Base", "useLimits": true, "lowerAngle": -30, "upperAngle": 60,
                         "useMotor": true, "maxMotorTorque": 77, "motorSpeed": 5})";
// Starts its travel at 0, so stretching shows in the upper limit alone and mirroring moves the
// whole range below zero.
const char* kSlider = R"({"type": "SliderJoint2D", "connectedBody": "R/Base", "angle": 30, "useLimits": true, "lowerTranslation": 0,
                          "upperTranslation": 2, "useMotor": true, "maxMotorForce": 66, "motorSpeed": 5})";
// A rope at length 1 that may hang slack, as only its greatest length is held.
const char* kRope = R"({"type": "DistanceJoint2D", "connectedBody": "R/Base", "autoConfigureConnectedAnchor": false, "distance": 1,
                        "maxDistanceOnly": true})";

class DrivenJointsTest : public VehicleFixture {
protected:
    // The root is always named R, which is why the joint constants and the accessors below can use
    // fixed paths.
    void rig(float scaleX, const char* joint, const std::string& param) {
        load(scene(armRig("R", scaleX, joint, param), R"("R")"));
        frames(1); // the mirror sign is taken in the first frame
    }
    // These look the joint up at each call instead of keeping a reference, so they remain right
    // after a reload or after a joint has been replaced.
    engine::HingeJoint2D& hinge() { return get<engine::HingeJoint2D>("R/Arm"); }
    engine::SliderJoint2D& slider() { return get<engine::SliderJoint2D>("R/Arm"); }
    engine::DistanceJoint2D& rope() { return get<engine::DistanceJoint2D>("R/Arm"); }
};

// --- Start-up mirroring ----------------------------------------------------------------------------------

TEST_F(DrivenJointsTest, AMirroredHingesLimitsAreTurnedRound) {
    // Turning round means negating and swapping: -30 to 60 becomes -60 to 30. Negating without the
    // swap would put the lower limit above the upper one.
    rig(-1, kHinge, oneJoint("R", "HingeJoint", "0"));
    EXPECT_FLOAT_EQ(hinge().lowerAngle(), -60);
    EXPECT_FLOAT_EQ(hinge().upperAngle(), 30);
}

TEST_F(DrivenJointsTest, AnUnmirroredHingeKeepsItsLimits) {
    rig(1, kHinge, oneJoint("R", "HingeJoint", "0"));
    EXPECT_FLOAT_EQ(hinge().lowerAngle(), -30);
    EXPECT_FLOAT_EQ(hinge().upperAngle(), 60);
}

TEST_F(DrivenJointsTest, AHingeThatIsNotListedIsNotMirrored) {
    // The lists still name the arm, but jointCount is 0: the count decides how many entries are
    // used, not the length of the lists.
    rig(-1, kHinge, R"("JointsObj": ["R/Arm"], "JointsSpeed": [40], "JointsTypeList": ["HingeJoint"], "GUIControlTypesList": [0], "jointCount": 0)");
    EXPECT_FLOAT_EQ(hinge().lowerAngle(), -30);
}

// The rig's horizontal scale and the limits and angle the slider must have after start-up.
struct SliderCase {
    float scaleX;
    float lower, upper, angle;
};

class SliderLimits : public DrivenJointsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderLimits, ASlidersLimitsStretchWithTheRigAndTurnRoundWhenMirrored) {
    const SliderCase c = GetParam();
    // The limits are multiplied by the size of the scale, then negated and swapped if it is
    // negative. At -1.5, 0 to 2 stretches to 0 to 3 and turns into -3 to 0, while the angle goes
    // from 30 to -30.
    rig(c.scaleX, kSlider, oneJoint("R", "SliderJoint", "0"));
    EXPECT_NEAR(slider().lowerTranslation(), c.lower, 1e-5f);
    EXPECT_NEAR(slider().upperTranslation(), c.upper, 1e-5f);
    EXPECT_FLOAT_EQ(slider().angle(), c.angle);
}

// Stretch and mirror are tried together, then each alone, with scale 1 as the case that changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Vehicles, SliderLimits,
                         ::testing::Values(SliderCase{-1.5f, -3, 0, -30}, SliderCase{1.5f, 0, 3, 30}, SliderCase{1, 0, 2, 30},
                                           SliderCase{-1, -2, 0, -30}));

// --- Joint drive --------------------------------------------------------------------------------------------

struct DriveCase {
    const char* what;
    float scaleX;
    const char* joint;
    const char* type;
    int group;
    float expected; // with the group's input at +1 and a speed of 40
};

class JointDrive : public DrivenJointsTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(JointDrive, MotorSpeedIsSpeedTimesInputWithTheMirrorSignWhereTheGroupTakesIt) {
    const DriveCase c = GetParam();
    rig(c.scaleX, c.joint, oneJoint("R", c.type, std::to_string(c.group)));
    // All four inputs are pushed to +1, so the result depends only on the group in the record and
    // the mirror sign, not on which input was read.
    control->RightUpDownDirection = control->LeftUpDownDirection = control->JoystickADirection = control->JoystickBDirection = 1;
    step();
    // This compares pointers, not text; it works because the table below passes the very constants
    // kHinge and kSlider.
    const bool isHinge = c.joint == kHinge;
    EXPECT_FLOAT_EQ(isHinge ? hinge().motorSpeed() : slider().motorSpeed(), c.expected) << c.what;
    EXPECT_FLOAT_EQ(isHinge ? hinge().maxMotorTorque() : slider().maxMotorForce(), isHinge ? 77.f : 66.f) << "the torque stays";
}

// With the rig mirrored, hinges change sign in groups 0, 1 and 2, sliders in group 2 alone. The
// mirrored slider on joystick A has scale -1.5 and still gets -40, not -60: only the sign of the
// scale counts. The last two rows must keep the 5 the joint was built with.
INSTANTIATE_TEST_SUITE_P(
    Vehicles, JointDrive,
    ::testing::Values(DriveCase{"hinge, right pair", 1, kHinge, "HingeJoint", 0, 40},
                      DriveCase{"hinge, right pair, mirrored: the other way", -1, kHinge, "HingeJoint", 0, -40},
                      DriveCase{"hinge, left pair, mirrored", -1, kHinge, "HingeJoint", 1, -40},
                      DriveCase{"hinge, joystick A, mirrored", -1, kHinge, "HingeJoint", 2, -40},
                      DriveCase{"hinge, joystick B, mirrored: the same way", -1, kHinge, "HingeJoint", 3, 40},
                      DriveCase{"slider, right pair, mirrored", -1, kSlider, "SliderJoint", 0, 40},
                      DriveCase{"slider, left pair, mirrored", -1, kSlider, "SliderJoint", 1, 40},
                      DriveCase{"slider, joystick A, mirrored", -1.5f, kSlider, "SliderJoint", 2, -40},
                      DriveCase{"slider, joystick A", 1, kSlider, "SliderJoint", 2, 40},
                      DriveCase{"slider, joystick B, mirrored", -1, kSlider, "SliderJoint", 3, 40},
                      DriveCase{"hinge, unknown group: untouched", 1, kHinge, "HingeJoint", 7, 5},
                      DriveCase{"listed as a slider but a hinge: skipped", 1, kHinge, "SliderJoint", 0, 5}));

TEST_F(DrivenJointsTest, TheRightUpButtonOfAMirroredExcavatorTurnsItsArmTheOtherWay) {
    rig(-1, kHinge, oneJoint("R", "HingeJoint", "0"));
    // Goes through the button's handler instead of writing the direction, because the handler adds
    // a sign of its own that has to combine with the mirror's.
    control->SetRightJointUpMovement();
    step();
    EXPECT_FLOAT_EQ(hinge().motorSpeed(), 40) << "-1 from the button, -1 from the mirror";
}

// --- Rope ----------------------------------------------------------------------------------------------------

class RopeTest : public DrivenJointsTest {
protected:
    // The rope begins at length 1, which is also its lower bound, with a step of 0.05 and an upper
    // bound of 2.
    void SetUp() override {
        rig(1, kRope, oneJoint("R", "DistanceJoint", "0", 0.05f, R"(, "ropeLengthMin": 1, "ropeLengthMax": 2)"));
    }
    // Holds the input for a whole number of physics steps. The rope moves once per step, so
    // `steps` times 0.05 is the change to expect.
    void wind(float input, int steps) {
        control->RightUpDownDirection = input;
        step(steps);
    }
};

TEST_F(RopeTest, AtItsShortestTheRopeDoesNotShortenAndLengthensOnTheOppositeInput) {
    wind(-1, 3);
    EXPECT_FLOAT_EQ(rope().distance(), 1);
    // Four steps of 0.05 take it from 1 to 1.2; the two steps back further down give 1.1.
    wind(1, 4);
    EXPECT_NEAR(rope().distance(), 1.2f, 1e-5f) << "one step per physics step, not scaled by time";
    wind(0, 10);
    EXPECT_NEAR(rope().distance(), 1.2f, 1e-5f) << "no input holds it";
    wind(-1, 2);
    EXPECT_NEAR(rope().distance(), 1.1f, 1e-5f);
}

TEST_F(RopeTest, TheLastStepIsTakenWholeSoTheRopeMayEndOneStepBeyondItsBound) {
    // The bound is tested before the step and the result is not clamped. 1.97 is below 2, so a
    // whole step is taken to 2.02, and from there lengthening stops. Likewise 1.03 shortens to
    // 0.98 and then holds, although two steps are asked for.
    rope().setDistance(1.97f);
    wind(1, 1);
    EXPECT_NEAR(rope().distance(), 2.02f, 1e-5f);
    wind(1, 5);
    EXPECT_NEAR(rope().distance(), 2.02f, 1e-5f) << "beyond the longest: holds";
    rope().setDistance(1.03f);
    wind(-1, 2);
    EXPECT_NEAR(rope().distance(), 0.98f, 1e-5f);
}

TEST_F(DrivenJointsTest, ASwitchStopsTheOldArmsAtTheNextStepAndLeavesItsRopeAsLongAsItWas) {
    // The groups are given by name here and by number elsewhere in these tests; the record takes
    // both. The rope's bounds of 0 and 9 are too wide to interfere.
    const std::string two = R"("JointsObj": ["A/Arm", "A/Rope"], "JointsSpeed": [40, 0.1], "JointsTypeList": ["HingeJoint", "DistanceJoint"],
        "GUIControlTypesList": ["RightUpDownGroup", "RightUpDownGroup"], "jointCount": 2, "ropeLengthMin": 0, "ropeLengthMax": 9)";
    std::string a = armRig("A", 1, R"({"type": "HingeJoint2D", "connectedBody": "A/Base"})", two);
    // The last "]}" of the rig text closes the root's list of children, so the rope becomes one
    // more child of A. This relies on armRig ending with that list.
    a.insert(a.rfind("]}"), R"(, {"name": "Rope", "transform": {"position": [0, -2]}, "components": [{"type": "RigidBody2D", "gravityScale": 0},
        {"type": "CircleCollider2D"}, {"type": "DistanceJoint2D", "connectedBody": "A/Base", "distance": 2, "maxDistanceOnly": true}]})");
    load(scene(a + "," + armRig("B", 1, R"({"type": "HingeJoint2D", "connectedBody": "B/Base"})", oneJoint("B", "HingeJoint", "0")),
               R"("A", "B")"));
    control->RightUpDownDirection = 1;
    // Three steps of 0.1 bring the rope from 2 to 2.3. The hinge is set to the same 40 at each
    // step, as a speed does not add up.
    step(3);
    EXPECT_FLOAT_EQ(get<engine::HingeJoint2D>("A/Arm").motorSpeed(), 40);
    EXPECT_NEAR(get<engine::DistanceJoint2D>("A/Rope").distance(), 2.3f, 1e-5f);
    EXPECT_FLOAT_EQ(get<engine::HingeJoint2D>("B/Arm").motorSpeed(), 0) << "inactive: held";

    control->ChangeVehicle();
    // Written again after the switch, so that B's drive does not depend on what the switch does to
    // the input.
    control->RightUpDownDirection = 1; // now B's input
    step();
    // The input is still +1, yet A's hinge has to be set to 0: a motor left at 40 would go on
    // turning an arm nobody controls. The rope needs no such stop, it simply stays at 2.3.
    EXPECT_FLOAT_EQ(get<engine::HingeJoint2D>("A/Arm").motorSpeed(), 0);
    EXPECT_NEAR(get<engine::DistanceJoint2D>("A/Rope").distance(), 2.3f, 1e-5f);
    EXPECT_FLOAT_EQ(get<engine::HingeJoint2D>("B/Arm").motorSpeed(), 40);
}

// A rig whose listed joint is on R/Arm, with a spare arm carrying a hinge and a slider. Each
// change is made after a step without input, then a step with the right pair's input at +1 must
// reach exactly the joint a controller that looked everything up afresh would drive.
TEST_F(DrivenJointsTest, TheDrivenJointFollowsEveryChangeOfTheListedParts) {
    // Names a joint by object, kind and position, because an object may carry several joints of
    // one kind.
    struct Joint {
        const char* path;
        bool slider;
        size_t index; // among that kind on the object
    };
    // After `change`, the joint `driven` must take the input and the joint `left` must keep its
    // speed.
    struct Case {
        const char* what;
        std::function<void()> change;
        Joint driven, left;
    };
    // Fetches the record when called, as each case loads its own scene after this lambda is made.
    // The return type is spelled out because a plain auto would return a copy, and the changes
    // would never reach the vehicle.
    auto record = [this]() -> game::VehicleParam& { return get<game::VehicleParam>("R"); };
    const Case cases[] = {
        {"hinge replaced on the same object",
         [this] {
             // The frame between lets the old hinge go before the new one is added; otherwise both
             // could be on the object for a while.
             eng->world().destroy(&hinge());
             frames(1);
             find("R/Arm").addComponent<engine::HingeJoint2D>();
         },
         {"R/Arm", false, 0}, {"R/Spare", false, 0}},
        {"a second hinge added: the first stays driven",
         [this] { find("R/Arm").addComponent<engine::HingeJoint2D>(); }, {"R/Arm", false, 0}, {"R/Arm", false, 1}},
        {"the first of two hinges destroyed: the second is driven",
         [this] {
             // The step in between makes the controller drive the arm while both hinges exist.
             // Once the first is gone the second moves up to index 0, which is why `driven` says
             // 0.
             find("R/Arm").addComponent<engine::HingeJoint2D>();
             step();
             eng->world().destroy(&hinge());
             frames(1);
         },
         {"R/Arm", false, 0}, {"R/Spare", false, 0}},
        {"joint object switched",
         [this, record] { record().JointsObj[0] = &find("R/Spare"); }, {"R/Spare", false, 0}, {"R/Arm", false, 0}},
        {"joint kind rewritten on the same object",
         [this, record] {
             // The step lets the controller take up the spare arm's hinge first, so the later
             // change of kind has to make it let go of a joint on the same object.
             record().JointsObj[0] = &find("R/Spare");
             step();
             record().JointsTypeList[0] = game::VehicleParam::JointType::SliderJoint;
         },
         {"R/Spare", true, 0}, {"R/Spare", false, 0}},
    };
    // at() throws when there is no joint at that index, so a wrong table entry stops the test
    // instead of reading past the list.
    auto motor = [this](const Joint& j) {
        engine::GameObject& o = find(j.path);
        return j.slider ? o.getComponents<engine::SliderJoint2D>().at(j.index)->motorSpeed()
                        : o.getComponents<engine::HingeJoint2D>().at(j.index)->motorSpeed();
    };
    // Each case starts from a fresh rig, so no change carries over to the next.
    for (const Case& c : cases) {
        std::string r = armRig("R", 1, kHinge, oneJoint("R", "HingeJoint", "0"));
        // The spare arm gets the same hinge and slider as the constants, both with motor speed 5,
        // so a 40 on it can only come from the drive.
        r.insert(r.rfind("]}"), std::string(R"(, {"name": "Spare", "transform": {"position": [-1.5, 0]}, "components": [
            {"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [1, 0.2]}, )") + kHinge + ", " + kSlider + "]}");
        load(scene(r, R"("R")"));
        step();
        c.change();
        // Read after the change but before the input. The joint may still have its built speed or
        // one set by an earlier step, so no fixed number would suit all the cases.
        const float leftBefore = motor(c.left);
        control->RightUpDownDirection = 1;
        step();
        EXPECT_FLOAT_EQ(motor(c.driven), 40) << c.what;
        EXPECT_FLOAT_EQ(motor(c.left), leftBefore) << c.what;
    }
}

// --- Rope line ----------------------------------------------------------------------------------------------

TEST_F(DrivenJointsTest, TheRopeLineJoinsItsEndsWhereverTheyAreInItsSortingOrder) {
    load(scene(R"({"name": "V", "components": [{"type": "VehicleParam"}], "children": [
        {"name": "Tip", "transform": {"position": [1, 4]}}, {"name": "Hook", "transform": {"position": [2, 1]}},
        {"name": "Line", "components": [{"type": "LineRenderer"}, {"type": "rope", "initialpoint": "V/Tip", "finalpoint": "V/Hook"}]},
        {"name": "Cable", "components": [{"type": "LineRenderer", "sortingOrder": 3},
          {"type": "rope", "initialpoint": "V/Tip", "finalpoint": "V/Hook", "defaultorder": false, "order": 9}]}]})",
               R"("V")"));
    // Moving the parent tells world positions from local ones: the Tip at 1, 4 has to appear at
    // 11, 4 and the Hook at 2, 1 at 12, 1.
    find("V").transform().setLocalPosition({10, 0, 0});
    frames(1);
    auto& line = get<engine::LineRenderer>("V/Line");
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_EQ(line.points[0], (engine::Vec3{11, 4, 0}));
    EXPECT_EQ(line.points[1], (engine::Vec3{12, 1, 0}));
    // Without settings of its own the rope puts its line at -4. The Cable turns the default off,
    // and its order 9 replaces the 3 set on the LineRenderer.
    EXPECT_EQ(line.sortingOrder, -4);
    EXPECT_EQ(get<engine::LineRenderer>("V/Cable").sortingOrder, 9);
}

} // namespace
} // namespace vehicles_test
