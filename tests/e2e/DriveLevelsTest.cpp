// The shipped drive levels played headless with scripted touches on the controls window's
// buttons and joystick: each vehicle kind moves the way its buttons say.

#include "DriveLevelFixture.h"

#include "app/InputScript.h"
#include "app/RunOptions.h"
#include "app/Subsystems.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameScript.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/helicopterScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

using e2e_support::DriveLevels;

// Loads a drive level with start(), which plays the intro out and sets the frame counter to zero,
// then hands play() a touch script and advances the game with frames(), comparing positions, joint
// values and velocities with ones read earlier. play() only parses its lines and moves nothing, so
// a baseline may be read before or after it, but must come before the frames() call that runs the
// touches. Script times count from the play() call, so the totals given to frames() decide which
// touches have taken effect at each check; changing one means retiming the other.
TEST_F(DriveLevels, TheExcavatorDrivesRightAndLiftsItsArm) {
    start("DriveTest");
    ASSERT_EQ(control->activeVehicle()->name(), "Excavator");
    const engine::Vec2 body = at("Excavator/Body");
    const float boom = find("Excavator/Boom").getComponent<engine::HingeJoint2D>()->jointAngle();
    play({"1 touch-begin 0 RightLeftGroup/RightButton", "1 touch-begin 1 RightUpDownButton/UpButton",
          "90 touch-end 1 RightUpDownButton/UpButton", "151 touch-end 0 RightLeftGroup/RightButton"});
    // Stops one frame short of the drive button's release at 151, so the direction still reads a
    // full 1, while the up button has been free since frame 90.
    frames(150);
    EXPECT_FLOAT_EQ(control->RightLeftDirection, 1);
    EXPECT_GT(at("Excavator/Body").x, body.x + 5) << "drove right";
    EXPECT_LT(find("Excavator/Boom").getComponent<engine::HingeJoint2D>()->jointAngle(), boom - 25) << "the boom rose";
    EXPECT_EQ(control->RightUpDownDirection, 0) << "released";
    frames(60);
    EXPECT_FLOAT_EQ(control->RightLeftDirection, 0) << "the drive ramps back to rest after the release";
}

TEST_F(DriveLevels, TheSwitchButtonReachesTheHelicopterWhichRises) {
    start("DriveTest");
    // Two taps three frames apart step from the excavator past the tank to the helicopter; the
    // lift begins at frame 10, after the checks made at frame 8.
    play({"1 tap 0 SwitchButton", "4 tap 0 SwitchButton", "10 touch-begin 0 UpDownGroup/UpButton", "130 touch-end 0 UpDownGroup/UpButton"});
    frames(8);
    ASSERT_EQ(control->activeVehicle()->name(), "Helicopter");
    EXPECT_TRUE(find("Canvas/ControlsWindow/UpDownGroup").activeSelf());
    EXPECT_FALSE(find("Canvas/ControlsWindow/RightUpDownButton").activeSelf());
    // Read at frame 8, before the up button goes down, so the whole climb counts towards the 3
    // units.
    const float y = at("Helicopter/Body").y;
    frames(130);
    EXPECT_GT(at("Helicopter/Body").y, y + 3) << "rose";
    EXPECT_TRUE(find("Helicopter").getComponent<game::helicopterScript>() != nullptr);
    frames(60);
    EXPECT_NEAR(find("Helicopter/Body").getComponent<engine::RigidBody2D>()->velocity().x, 0, 1e-3f);
}

TEST_F(DriveLevels, TheMirroredTankDrivesLeftWithItsTrackRunning) {
    start("DriveTest");
    play({"1 tap 0 SwitchButton", "5 touch-begin 0 RightLeftGroup/LeftButton", "125 touch-end 0 RightLeftGroup/LeftButton"});
    frames(5);
    ASSERT_EQ(control->activeVehicle()->name(), "Tank");
    EXPECT_EQ(control->activeVehicleScaleSign, -1);
    const float x = at("Tank/Hull").x;
    // Taken at frame 5, the frame of the press; the next 100 end at 105, with the button still
    // held until 125.
    frames(100);
    EXPECT_LT(at("Tank/Hull").x, x - 2) << "drove left";
    EXPECT_GT(find("Tank/Hull/Track").getComponent<engine::Animator>()->getFloat("animSpeed"), 0.5f)
        << "mirrored, a negative forward sense and a left drive: the track runs forwards";
}

TEST_F(DriveLevels, TheWinchLengthensHoldsAndTheJibSlidesOut) {
    start("DriveCrane");
    ASSERT_EQ(control->activeVehicle()->name(), "Crane");
    auto* rope = find("Crane/Hook").getComponent<engine::DistanceJoint2D>();
    auto* jib = find("Crane/Base").getComponent<engine::SliderJoint2D>();
    const float length = rope->distance();
    // The down button is held for frames 1 to 30, half a second, in which 25 physics steps of 0.04
    // add 1 unit of rope. The joystick is touched only later, at frame 40, so the two movements
    // can be checked apart.
    play({"1 touch-begin 0 RightUpDownButton/DownButton", "31 touch-end 0 RightUpDownButton/DownButton",
          "40 touch-begin 1 JoystickBody", "41 touch-move 1 JoystickBody 120 0", "100 touch-end 1 JoystickBody 120 0"});
    frames(32);
    EXPECT_NEAR(rope->distance(), length + 25 * 0.04f, 0.05f) << "lengthened by a step at each of the 25 physics steps held";
    const float held = rope->distance();
    // Runs on to frame 102, past the whole joystick drag, which also shows that sliding the jib
    // leaves the rope's length alone.
    frames(70);
    EXPECT_FLOAT_EQ(rope->distance(), held) << "holds once released";
    EXPECT_GT(jib->jointTranslation(), 1.f) << "the joystick pushed right slides the jib out";
}

TEST_F(DriveLevels, TheBoatCrossesTheLakeAtItsSpeed) {
    start("DriveBoat");
    play({"1 touch-begin 0 RightLeftGroup/RightButton", "120 touch-end 0 RightLeftGroup/RightButton"});
    const float x = at("Boat/Hull").x, y = at("Boat/Hull").y;
    // Ends at frame 100, before the release at 120, so the speed is read under drive.
    frames(100);
    EXPECT_NEAR(find("Boat/Hull").getComponent<engine::RigidBody2D>()->velocity().x, 3, 0.05f) << "its speed, less one step of damping";
    EXPECT_GT(at("Boat/Hull").x, x + 3);
    EXPECT_NEAR(at("Boat/Hull").y, y, 1e-4f) << "it stays on the surface";
}

TEST_F(DriveLevels, TheSubmarineDivesAndMovesAhead) {
    start("DriveSubmarine");
    play({"1 touch-begin 0 UpDownGroup/DownButton", "1 touch-begin 1 RightLeftGroup/RightButton",
          "100 touch-end 0 UpDownGroup/DownButton", "100 touch-end 1 RightLeftGroup/RightButton"});
    // This local hides the fixture's start() for the rest of the test, so the level has to be
    // loaded above it.
    const engine::Vec2 start = at("Submarine/Body");
    frames(100);
    EXPECT_LT(at("Submarine/Body").y, start.y - 2) << "dived";
    EXPECT_GT(at("Submarine/Body").x, start.x + 2);
    EXPECT_NEAR(find("Submarine/Body").getComponent<engine::RigidBody2D>()->rotation(), -2.5f, 0.1f) << "nose down while driving";
    frames(60);
    EXPECT_NEAR(find("Submarine/Body").getComponent<engine::RigidBody2D>()->velocity().y, 0, 1e-3f) << "stands without input";
}

TEST_F(DriveLevels, TheLocomotiveStartsSlowly) {
    start("DriveTrain");
    // No release is scripted: the button stays down through both waits, and the ramp is never cut
    // short.
    play({"1 touch-begin 0 RightLeftGroup/RightButton"});
    const float x = at("Locomotive/Body").x;
    frames(120);
    EXPECT_NEAR(control->RightLeftDirection, 0.4f, 0.01f) << "two seconds of a five second ramp";
    // Brings the total to 360 frames, six seconds, one more than the ramp takes, so the direction
    // must have reached exactly 1.
    frames(240);
    EXPECT_FLOAT_EQ(control->RightLeftDirection, 1);
    EXPECT_GT(at("Locomotive/Body").x, x + 5);
}

} // namespace
