/*
 * Tests the vehicle controller from button press to motor speed: ramps, joystick sectors, mirror
 * sign, resets, switching and the time scale. Presses set flags and a start value, and the frames
 * that follow move the direction values towards their targets, so tests press, run frames and then
 * read. Joint buttons and direct calls such as JoystickDirection() act at once and need no frame.
 * Most scenes hold bare vehicle records made by plain(), as the controller's input can be tested
 * without bodies or joints. Frames run at 60 a second, which is where the frame counts come from.
 */
#include "VehicleFixture.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "game/vehicles/locoslowaccel.h"
#include "platform/Haptics.h"

namespace vehicles_test {
namespace {

using game::VehicleControl;

// Vehicles with a record and nothing to drive: the input side of the controller alone.
std::string plain(const std::string& name, float scaleX = 1, const std::string& extra = "") {
    // The extra text goes inside the component list right after VehicleParam, so it has to begin
    // with a comma. The x scale is a parameter because its sign decides the mirror sign.
    return R"({"name": ")" + name + R"(", "transform": {"scale": [)" + std::to_string(scaleX) +
           R"(, 1]}, "components": [{"type": "VehicleParam"})" + extra + "]}";
}

class ControllerTest : public VehicleFixture {
protected:
    void threeVehicles() { load(scene(plain("A") + "," + plain("B") + "," + plain("C"), R"("A", "B", "C")")); }
    // Every input of the controller set to something other than rest.
    void pressEverything() {
        // The drive and vertical buttons only start ramps, so their values grow over later frames,
        // while the joint buttons take effect here. The joystick values are written directly,
        // without going through an angle.
        control->SetVehicleMovementRight();
        control->SetVehicleMovementUp();
        control->SetRightJointUpMovement();
        control->SetLeftJointDownMovement();
        control->JoystickADirection = 1;
        control->JoystickBDirection = -1;
    }
    // Rest means more than zero values: both stop flags must be set and the four movement flags
    // cleared. A movement flag left on would start its ramp again in the next frame.
    void expectInputAtRest() {
        EXPECT_EQ(control->RightLeftDirection, 0);
        EXPECT_EQ(control->UpDownDirection, 0);
        EXPECT_EQ(control->RightUpDownDirection, 0);
        EXPECT_EQ(control->LeftUpDownDirection, 0);
        EXPECT_EQ(control->JoystickADirection, 0);
        EXPECT_EQ(control->JoystickBDirection, 0);
        EXPECT_TRUE(control->moveRightLeftStop);
        EXPECT_FALSE(control->moveRightLeftRight || control->moveRightLeftLeft);
        EXPECT_TRUE(control->moveUpDownStop);
        EXPECT_FALSE(control->moveUpDownUp || control->moveUpDownDown);
    }
};

// --- Ramps ---------------------------------------------------------------------------------

struct RampCase {
    bool locomotive;
    float rampSeconds;
};

class DriveRamp : public ControllerTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(DriveRamp, FromMinusPointSixToFullTakesTheWholeRampTime) {
    // The ramp time does not depend on the distance. From -0.6 to 1 is 1.6, and it takes the same
    // time as 0 to 1 would; half-way that gives -0.6 + 0.8 = 0.2.
    const RampCase c = GetParam();
    load(scene(plain("Loco", 1, c.locomotive ? R"(, {"type": "locoslowaccel"})" : ""), R"("Loco")"));
    frames(1); // the marker sets the ramp time every frame
    EXPECT_FLOAT_EQ(control->moveRightLeftTime, c.rampSeconds);
    // The press stores the current value as the start of the ramp, so the value has to be written
    // before it.
    control->RightLeftDirection = -0.6f;
    control->SetVehicleMovementRight();
    EXPECT_FLOAT_EQ(control->moveRightLeftStartVal, -0.6f);
    // 60 frames for an ordinary vehicle and 300 for the locomotive. Both are even, so the two
    // halves below add up to the whole ramp.
    const int total = static_cast<int>(std::lround(c.rampSeconds * 60));
    frames(total / 2);
    EXPECT_NEAR(control->RightLeftDirection, 0.2f, 1e-3f) << "half the time, half the way from -0.6 to 1";
    // Stops one frame short of the end. For the 60-frame ramp the value is then -0.6 + 1.6 * 59 /
    // 60, about 0.973, so a ramp that finishes early is caught.
    frames(total / 2 - 1);
    EXPECT_LT(control->RightLeftDirection, 1.f);
    frames(1);
    EXPECT_NEAR(control->RightLeftDirection, 1.f, 1e-5f);
    // Runs past the end to show that the value holds at 1 and does not overshoot.
    frames(30);
    EXPECT_FLOAT_EQ(control->RightLeftDirection, 1.f);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, DriveRamp, ::testing::Values(RampCase{false, 1}, RampCase{true, 5}));

TEST_F(ControllerTest, TheLocomotiveRampHoldsOnlyWhileTheLocomotiveIsActive) {
    // The marker belongs to the first vehicle only. Its 5 s must not stay behind in the controller
    // once the second vehicle is active, or an ordinary car would respond as slowly as the
    // locomotive.
    load(scene(plain("Loco", 1, R"(, {"type": "locoslowaccel"})") + "," + plain("Car"), R"("Loco", "Car")"));
    frames(1);
    EXPECT_FLOAT_EQ(control->moveRightLeftTime, 5.f);
    control->ChangeVehicle();
    frames(1);
    EXPECT_FLOAT_EQ(control->moveRightLeftTime, 1.f);
}

TEST_F(ControllerTest, ReleasingTheDriveBringsItToZeroInPointEightThreeSeconds) {
    load(scene(plain("A"), R"("A")"));
    // Releasing takes this value as its start, so the time to zero is 0.83 s from 0.4 just as it
    // would be from 1.
    control->RightLeftDirection = 0.4f;
    control->SetVehicleMovementStop();
    frames(25);
    EXPECT_NEAR(control->RightLeftDirection, 0.4f * (1 - (25 / 60.f) / 0.83f), 1e-4f);
    frames(24);
    EXPECT_GT(control->RightLeftDirection, 0.f) << "49 frames are 0.817 s";
    // The 50th frame ends at 0.833 s, just past 0.83 s. The result must be 0 and not slightly
    // negative, so the ramp has to stop at its end.
    frames(1);
    EXPECT_FLOAT_EQ(control->RightLeftDirection, 0.f);
}

TEST_F(ControllerTest, ReleasingTheVerticalButtonBringsItToZeroInFiveSixthsOfTheRampTime) {
    load(scene(plain("A"), R"("A")"));
    control->SetVehicleMovementUp();
    frames(60);
    EXPECT_NEAR(control->UpDownDirection, 1.f, 1e-5f);
    control->SetVehicleMovementUpDownStop();
    // Five sixths of a 1 s ramp are 50 frames, so 25 frames bring the value from 1 to 0.5 and
    // another 25 to 0.
    frames(25);
    EXPECT_NEAR(control->UpDownDirection, 0.5f, 1e-4f);
    frames(25);
    EXPECT_NEAR(control->UpDownDirection, 0.f, 1e-5f);
    control->SetVehicleMovementDown();
    // Half of the 60-frame ramp from 0 down to -1.
    frames(30);
    EXPECT_NEAR(control->UpDownDirection, -0.5f, 1e-4f);
}

TEST_F(ControllerTest, JointButtonsSetTheirValuesAtOnceTheRightPairTurnedRound) {
    load(scene(plain("A"), R"("A")"));
    // Pairs a button with the value it should change. The entries are plain function pointers,
    // which the lambdas can become because they capture nothing.
    struct Press {
        void (*press)(VehicleControl&);
        float (*value)(const VehicleControl&);
        float expected;
    };
    auto right = [](const VehicleControl& c) { return c.RightUpDownDirection; };
    auto left = [](const VehicleControl& c) { return c.LeftUpDownDirection; };
    // Order matters within each group: the stop row follows a press that left 1 or -1, so it has
    // something to clear. No frames run in between, which proves that these values are not ramped.
    const Press presses[] = {
        {[](VehicleControl& c) { c.SetRightJointUpMovement(); }, right, -1},
        {[](VehicleControl& c) { c.SetRightJointDownMovement(); }, right, 1},
        {[](VehicleControl& c) { c.SetRightJointStopMovement(); }, right, 0},
        {[](VehicleControl& c) { c.SetLeftJointUpMovement(); }, left, 1},
        {[](VehicleControl& c) { c.SetLeftJointDownMovement(); }, left, -1},
        {[](VehicleControl& c) { c.SetLeftJointStopMovement(); }, left, 0},
    };
    for (const Press& p : presses) {
        p.press(*control);
        EXPECT_EQ(p.value(*control), p.expected);
    }
}

TEST_F(ControllerTest, NoRampRunsBeforeTheFirstPress) {
    load(scene(plain("A"), R"("A")"));
    control->RightLeftDirection = 0.3f; // as if written by something else: nothing ramps it
    // Had the controller started as if a button had just been released, ten frames would already
    // have pulled the value below 0.3.
    frames(10);
    EXPECT_FLOAT_EQ(control->RightLeftDirection, 0.3f);
}

// --- Joystick sectors -------------------------------------------------------------------------

struct SectorCase {
    float angle;
    bool keeps; // a boundary: the previous values stay
    // Expected JoystickADirection and JoystickBDirection; not read when keeps is set.
    float a, b;
};

class JoystickSectors : public ControllerTest, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(JoystickSectors, TheAngleSelectsTheSectorValues) {
    const SectorCase c = GetParam();
    load(scene(plain("A"), R"("A")"));
    // 7 lies outside the range of -1 to 1 that the sectors give, so it cannot be mistaken for a
    // result.
    control->JoystickADirection = 7; // marks "unchanged"
    control->JoystickBDirection = 7;
    control->joystickAngle = c.angle;
    // Called directly and without a frame, so the angle written above is the one that gets used.
    control->JoystickDirection();
    if (c.keeps) {
        EXPECT_EQ(control->JoystickADirection, 7) << c.angle;
        EXPECT_EQ(control->JoystickBDirection, 7) << c.angle;
    } else {
        EXPECT_EQ(control->JoystickADirection, c.a) << c.angle;
        EXPECT_EQ(control->JoystickBDirection, c.b) << c.angle;
    }
}

// An angle of exactly 0 gives rest. Otherwise the straight directions cover 60 degrees and the
// diagonals 30: 45 would give 1 and 1, 90 gives 1 and 0. The limits belong to neither neighbour,
// so at 30 the old values stay, while 29.9 and 30.1 fall on either side.
INSTANTIATE_TEST_SUITE_P(
    Vehicles, JoystickSectors,
    ::testing::Values(SectorCase{0, false, 0, 0}, SectorCase{0.5f, false, 0, 1}, SectorCase{29.9f, false, 0, 1},
                      SectorCase{30, true}, SectorCase{30.1f, false, 1, 1}, SectorCase{59.9f, false, 1, 1},
                      SectorCase{60, true}, SectorCase{90, false, 1, 0}, SectorCase{120, true},
                      SectorCase{135, false, 1, -1}, SectorCase{150, true}, SectorCase{180, false, 0, -1},
                      SectorCase{210, true}, SectorCase{225, false, -1, -1}, SectorCase{240, true},
                      SectorCase{270, false, -1, 0}, SectorCase{300, true}, SectorCase{315, false, -1, 1},
                      SectorCase{330, true}, SectorCase{330.1f, false, 0, 1}, SectorCase{359.9f, false, 0, 1}));

TEST_F(ControllerTest, WithoutTheJoystickGroupTheJoystickStepsLeaveTheirValues) {
    load(scene(plain("A", 1) + "," + plain("B", 1), R"("A", "B")"));
    // Set on the active vehicle after loading. With the group present, an angle of 45 would turn
    // JoystickADirection from -1 into 1, so the unchanged value shows that the step was skipped.
    find("A").getComponent<game::VehicleParam>()->joystickGroupPresence = game::VehicleParam::JoystickGroupPresence::No;
    control->joystickAngle = 45;
    control->JoystickADirection = -1;
    control->JoystickAngleCalculator();
    control->JoystickDirection();
    EXPECT_EQ(control->joystickAngle, 45);
    EXPECT_EQ(control->JoystickADirection, -1);
}

// --- Mirror sign -------------------------------------------------------------------------------

TEST_F(ControllerTest, TheMirrorSignFollowsTheActiveRootAndAZeroScaleKeepsIt) {
    // Two zero scales are needed: one before any sign has been taken and one after a negative. The
    // last vehicle has scale 2 to show that the result is a sign and not the scale itself.
    load(scene(plain("Zero", 0) + "," + plain("Left", -1) + "," + plain("Zero2", 0) + "," + plain("Right", 2),
               R"("Zero", "Left", "Zero2", "Right")"));
    frames(1);
    EXPECT_EQ(control->activeVehicleScaleSign, 1) << "a zero scale first keeps the initial +1";
    control->ChangeVehicle();
    frames(1);
    EXPECT_EQ(control->activeVehicleScaleSign, -1);
    control->ChangeVehicle();
    frames(1);
    EXPECT_EQ(control->activeVehicleScaleSign, -1) << "a zero scale keeps the sign of the vehicle before";
    control->ChangeVehicle();
    frames(1);
    EXPECT_EQ(control->activeVehicleScaleSign, 1);
}

// --- Resets ------------------------------------------------------------------------------------

TEST_F(ControllerTest, PausingWhileARampRunsLeavesEveryInputAtZeroAndStillAfterwards) {
    load(scene(plain("A"), R"("A")"));
    pressEverything();
    frames(20);
    // A third of the ramp is done, about 0.33. This confirms that a ramp was really running,
    // without which the pause would have nothing to undo.
    ASSERT_GT(control->RightLeftDirection, 0.2f);
    level->Paused = true;
    frames(1);
    expectInputAtRest();
    level->Paused = false;
    // A whole ramp time passes after the pause, long enough for a movement flag or start value
    // that had survived to show itself.
    frames(60);
    expectInputAtRest();
    EXPECT_EQ(control->moveRightLeftStartVal, 0);
}

TEST_F(ControllerTest, ThePauseResetLeavesTheDriveValueForTheLastStepOfTheFrame) {
    load(scene(plain("A"), R"("A")"));
    control->SetVehicleMovementRight();
    frames(20);
    // 20 of 60 frames, so about 0.33. The drive button stays pressed while the vertical one is
    // added, and the drive reaches 0.5 after ten more frames.
    const float drive = control->RightLeftDirection;
    control->SetVehicleMovementUp();
    frames(10);
    const float vertical = control->UpDownDirection;
    level->Paused = true;
    // Called without a frame, to see the reset alone. It zeroes the vertical value after saving it
    // as the ramp's start, but leaves the drive value and only sets its stop flag; a whole paused
    // frame, as in the test above, ends with the drive at 0 too.
    control->ResetControlsOnGamePause();
    EXPECT_NEAR(control->RightLeftDirection, drive + 10 / 60.f, 1e-5f) << "untouched by the pause reset";
    EXPECT_FLOAT_EQ(control->moveUpDownStartVal, vertical);
    EXPECT_EQ(control->UpDownDirection, 0);
    EXPECT_TRUE(control->moveRightLeftStop);
}

// The parameter is a pointer to a bool member of GameScript, so one test body covers both end
// windows.
class EndWindowReset : public ControllerTest, public ::testing::WithParamInterface<bool game::GameScript::*> {};

TEST_P(EndWindowReset, PressesWhileAnEndWindowShowsHaveNoLastingEffect) {
    load(scene(plain("A"), R"("A")"));
    level->*GetParam() = true;
    // Pressing again before each frame imitates a player who keeps hitting buttons; a reset made
    // just once, when the window opens, would fail from the second round on.
    for (int i = 0; i < 5; ++i) {
        pressEverything();
        frames(1);
        expectInputAtRest();
    }
    level->*GetParam() = false;
    pressEverything();
    frames(1);
    EXPECT_GT(control->RightLeftDirection, 0.f) << "once the window is gone presses count again";
}

INSTANTIATE_TEST_SUITE_P(Vehicles, EndWindowReset,
                         ::testing::Values(&game::GameScript::MissionSuccessfulDisplayed, &game::GameScript::MissionFailedDisplayed));

TEST_F(ControllerTest, StopAllVehiclesDoesNothingWhileTheLevelRuns) {
    load(scene(plain("A"), R"("A")"));
    // A joint button gives a value at once, so there is something to clear without running a
    // frame.
    control->SetRightJointUpMovement();
    control->StopAllVehicles();
    EXPECT_EQ(control->RightUpDownDirection, -1);
    control->StopAllVehiclesNoLimit();
    EXPECT_EQ(control->RightUpDownDirection, 0);
}

// --- Switch --------------------------------------------------------------------------------------

TEST_F(ControllerTest, ThreeVehiclesSwitchInTurnAndBackToTheFirst) {
    threeVehicles();
    EXPECT_EQ(control->activeVehicleIndex, 0);
    // The fourth switch goes beyond the wrap back to 0, to show that the round starts again
    // properly.
    for (int expected : {1, 2, 0, 1}) {
        control->ChangeVehicle();
        EXPECT_EQ(control->activeVehicleIndex, expected);
        // The index picks the letter, so 1 gives 'B', the second name in the vehicle list.
        EXPECT_EQ(control->activeVehicle(), &find(std::string(1, char('A' + expected))));
    }
}

TEST_F(ControllerTest, ASwitchWithOneVehicleKeepsItYetResetsTheInputAndPulses) {
    platform::RecordingHaptics haptics;
    platform::setHaptics(&haptics);
    load(scene(plain("Only"), R"("Only")"));
    pressEverything();
    frames(10);
    // The next index after 0 wraps to 0 again, so the vehicle stays. The switch still does the
    // rest of its work: input cleared, the lerped drive value zeroed and one pulse sent.
    control->ChangeVehicle();
    EXPECT_EQ(control->activeVehicleIndex, 0);
    expectInputAtRest();
    EXPECT_EQ(control->RightLeftDirectionlerp, 0);
    ASSERT_EQ(haptics.pulses.size(), 1u);
    EXPECT_EQ(haptics.pulses[0], platform::HapticKind::Selection);

    eng->prefs().setInt("vibrationStatus", 1);
    control->ChangeVehicle();
    EXPECT_EQ(haptics.pulses.size(), 1u) << "no pulse with vibration off";
    // The recorder is a local of this test, and the platform must not keep a pointer to it
    // afterwards.
    platform::setHaptics(nullptr);
}

TEST_F(ControllerTest, ARecordShortOfItsCountsOrAMissingRecordIsReportedAndSkipped) {
    engine::LogCapture log;
    // Bare has no record at all. Short promises two joints and three wheels but lists one joint
    // and no wheels, so a loop that trusted the counts would read past both lists.
    load(scene(R"({"name": "Bare"}, {"name": "Short", "components": [{"type": "VehicleParam", "jointCount": 2, "wheelCount": 3,
                  "JointsObj": ["Bare"], "WheelsBody": "Bare"}]})",
               R"("Bare", "Short")"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "vehicle 0 has no VehicleParam"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "vehicle 1 lists fewer joints than its jointCount"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "vehicle 1 lists fewer wheels than its wheelCount"));
    // Gives the steps below some input to pass on while the vehicle without a record is active.
    control->RightUpDownDirection = 1;
    control->RightLeftDirection = 1;
    step(2);
    // A faulty record is reported but not taken out of the round, so the switch still reaches
    // index 1.
    control->ChangeVehicle();
    step(2); // neither vehicle indexes past its lists
    EXPECT_EQ(control->activeVehicleIndex, 1);
}

// --- Time scale 0 ------------------------------------------------------------------------------------

TEST_F(ControllerTest, AtTimeScaleZeroNoMotorVelocityOrWinchIsTouched) {
    // The motors start at 7 and 9, values that the controller would not produce here: full drive
    // gives 1 * 100 and full joint input 1 * 50. An unchanged 7 or 9 therefore means that nothing
    // was written.
    load(scene(R"({"name": "Car", "components": [{"type": "VehicleParam", "WheelsObj": ["Car/W"], "wheelCount": 1,
        "wheelsSpeed": 100, "WheelsBody": "Car/Body", "JointsObj": ["Car/Arm"], "JointsSpeed": [50],
        "JointsTypeList": ["HingeJoint"], "GUIControlTypesList": ["RightUpDownGroup"], "jointCount": 1}],
      "children": [
        {"name": "Body", "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D"},
          {"type": "WheelJoint2D", "connectedBody": "Car/W", "motorSpeed": 7}]},
        {"name": "W", "transform": {"position": [0, -1]}, "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "CircleCollider2D"}]},
        {"name": "Arm", "transform": {"position": [2, 0]}, "components": [{"type": "RigidBody2D", "gravityScale": 0},
          {"type": "BoxCollider2D"}, {"type": "HingeJoint2D", "connectedBody": "Car/Body", "motorSpeed": 9}]}]},
      {"name": "Heli", "components": [{"type": "VehicleParam", "vehiclePropulsionType": "withRotor", "RotorBody": "Heli", "xForce": 3},
        {"type": "helicopterScript"}, {"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}]})",
               R"("Car", "Heli")"));
    control->RightLeftDirection = 1;
    control->RightUpDownDirection = 1;
    // The helicopter is the second vehicle and so inactive; its sideways speed shows whether the
    // controller acts on it all the same.
    body("Heli").setVelocity({-1, 0});
    eng->clock().setTimeScale(0);
    // Called directly, so that the check does not depend on whether the engine runs physics steps
    // at time scale 0.
    control->onPhysicsStep();
    frames(5);
    EXPECT_EQ(get<engine::WheelJoint2D>("Car/Body").motorSpeed(), 7);
    EXPECT_EQ(get<engine::HingeJoint2D>("Car/Arm").motorSpeed(), 9);
    EXPECT_EQ(body("Heli").velocity(), (engine::Vec2{-1, 0})) << "the inactive helicopter is not pinned either";
    // The same input and the same call now reach both motors, which proves that the time scale
    // alone held them back before.
    eng->clock().setTimeScale(1);
    control->onPhysicsStep();
    EXPECT_EQ(get<engine::WheelJoint2D>("Car/Body").motorSpeed(), 100);
    EXPECT_EQ(get<engine::HingeJoint2D>("Car/Arm").motorSpeed(), 50);
}

} // namespace
} // namespace vehicles_test
