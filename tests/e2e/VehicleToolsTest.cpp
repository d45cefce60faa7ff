// The shipped tool vehicles played headless with scripted touches: the crane's hook lifts a crate,
// the fire truck's water reaches the fire, the pourer's concrete lands in front of it.

#include "DriveLevelFixture.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/missions/LevelObjects.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/tools/DrillBit.h"
#include "game/vehicles/tools/JackHammer.h"
#include "game/vehicles/tools/hook_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace {

using e2e_support::DriveLevels;

class VehicleTools : public DriveLevels {
protected:
    // The path must name an object that carries a particle system, because the result is
    // dereferenced at once.
    const engine::ParticleSystem& emitter(const std::string& path) { return *find(path).getComponent<engine::ParticleSystem>(); }
    /// Live particles of an emitter (simulated in world space) inside a world box.
    int particlesIn(const std::string& path, engine::Vec2 lo, engine::Vec2 hi) {
        // Compares particle centres with the box, edges included. No conversion is needed, since
        // both are in world coordinates.
        const auto& ps = emitter(path).particles();
        return static_cast<int>(std::count_if(ps.begin(), ps.end(), [&](const engine::ParticleSystem::Particle& p) {
            return p.position.x >= lo.x && p.position.x <= hi.x && p.position.y >= lo.y && p.position.y <= hi.y;
        }));
    }
};

// Three scripts run in turn: slide the hook to the crate, join and lift, then release. Each play
// call numbers its frames from 1 again, and each frames call runs past the last action of its
// script.
TEST_F(VehicleTools, TheHookLiftsTheCrateOffTheGroundAndLetsItGo) {
    start("DriveCrane");
    auto* hook = find("Crane/Hook").getComponent<game::hook_script>();
    auto* mark = find("Crate").getComponent<game::LevelObjects>();
    auto* icon = find("Canvas/ControlsWindow/ActionButtonLarge/Hook").getComponent<engine::Image>();
    // Read before anything moves, because the lift and the fall are both measured from this
    // height.
    const float ground = at("Crate").y;
    play({"1 touch-begin 1 JoystickBody", "2 touch-move 1 JoystickBody 120 0", "60 touch-end 1 JoystickBody 120 0"});
    frames(70);
    ASSERT_TRUE(hook->colliding) << "the jib slid the hook against the crate";
    EXPECT_FALSE(hook->connection);

    // The tap comes four frames before the winch starts, so the hook joins while it still touches
    // the crate. The up button is then held for 60 frames.
    play({"1 tap 0 ActionButtonLarge", "5 touch-begin 0 RightUpDownButton/UpButton", "65 touch-end 0 RightUpDownButton/UpButton"});
    frames(90);
    EXPECT_TRUE(hook->connection);
    EXPECT_TRUE(mark->jointConnected);
    EXPECT_GT(at("Crate").y, ground + 0.8f) << "the winch lifted it off the ground";
    EXPECT_FLOAT_EQ(icon->color.a, 245.f / 255.f) << "the hook's icon is dark while it holds";

    // The same button toggles: with a crate on the hook, the tap lets go.
    play({"1 tap 0 ActionButtonLarge"});
    frames(90);
    EXPECT_FALSE(hook->connection);
    EXPECT_FALSE(mark->jointConnected);
    EXPECT_LT(at("Crate").y, ground + 0.3f) << "let go, it fell back";
    EXPECT_FLOAT_EQ(icon->color.a, 1.f);
}

TEST_F(VehicleTools, TheCraneYardsExcavatorDrivesOnFlatGround) {
    start("DriveCrane");
    play({"1 tap 0 SwitchButton", "5 touch-begin 0 RightLeftGroup/RightButton", "125 touch-end 0 RightLeftGroup/RightButton"});
    // Five frames cover the switch and the press at frame 5. The position is read only then, so
    // the 120 frames that follow measure driving alone, up to the release at frame 125.
    frames(5);
    ASSERT_EQ(control->activeVehicle()->name(), "Excavator");
    const float x = at("Excavator/Body").x;
    frames(120);
    EXPECT_GT(at("Excavator/Body").x, x + 3);
}

TEST_F(VehicleTools, TheFireTrucksWaterReachesTheFire) {
    start("DriveFire");
    const std::string water = "FireTruck/WaterHose/water";
    const engine::Vec2 fire = at("Fire");
    play({"1 tap 0 ActionButtonLarge"});
    frames(30);
    EXPECT_GT(emitter(water).particleCount(), 100) << "the hose sprays";
    // The button's icon loses its red while the hose is on.
    EXPECT_FLOAT_EQ(find("Canvas/ControlsWindow/ActionButtonLarge/Water").getComponent<engine::Image>()->color.r, 0);
    frames(60);
    // The box is set around the fire's position: 1.4 wide, from 0.8 left to 0.6 right, and 1.6
    // high, starting just below it.
    EXPECT_GT(particlesIn(water, fire + engine::Vec2{-0.8f, -0.1f}, fire + engine::Vec2{0.6f, 1.5f}), 5) << "water at the fire";

    play({"1 tap 0 ActionButtonLarge"});
    // The wait has to outlast the drops already in the air, because the count must reach exactly
    // zero.
    frames(100);
    EXPECT_EQ(emitter(water).particleCount(), 0) << "turned off, the last drops have fallen";
}

TEST_F(VehicleTools, ThePourersConcreteLandsInFrontOfIt) {
    start("DrivePour");
    ASSERT_EQ(control->activeVehicle()->name(), "ConcretePourer");
    const std::string cement = "ConcretePourer/Body/cement";
    // A little ahead of the front wheel's centre, taken before pouring starts. The script never
    // drives, so it stays a valid mark for both boxes.
    const float front = at("ConcretePourer/WheelFront").x + 0.4f;
    play({"1 tap 0 ActionButton"});
    frames(90);
    const int landed = particlesIn(cement, {front, -2.1f}, {front + 2.5f, -1.7f});
    EXPECT_GT(landed, 20) << "on the ground ahead of the front wheel";
    // The wide box ends 0.6 behind the mark, which is 0.2 behind the wheel's centre (0.4 - 0.6).
    // Concrete between there and the mark is not judged.
    EXPECT_EQ(particlesIn(cement, {-100, -100}, {front - 0.6f, 100}), 0) << "none behind the chute";
}

// The tool excavators of DriveTools in switch order: each one's button starts its tool, and the
// switch to the next vehicle stops it again.
TEST_F(VehicleTools, EachExcavatorsToolRunsFromItsButtonUntilTheSwitch) {
    start("DriveTools");
    auto bit = [&](const std::string& path) { return find(path).getComponent<game::DrillBit>(); };
    struct Case {
        const char* vehicle;
        // A closure rather than a stored value, so the tool's state is looked up again before the
        // tap, while it runs and after the switch.
        std::function<bool()> running;
    };
    // The order must match the switch order, since pass i expects vehicle i to be active. The saw
    // has no action flag here, so its hinge motor speed of 200 stands for running.
    const std::vector<Case> cases{
        {"DrillExcavator", [&] { return bit("DrillExcavator/Body/Drill")->startAction; }},
        {"ScrewExcavator", [&] { return bit("ScrewExcavator/Drill/Bit")->startAction; }},
        {"JackhammerExcavator", [&] { return find("JackhammerExcavator/Hammer/Bit").getComponent<game::JackHammer>()->startAction; }},
        {"SawExcavator", [&] { return find("SawExcavator/Body").getComponent<engine::HingeJoint2D>()->motorSpeed() == 200; }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].vehicle);
        ASSERT_EQ(control->activeVehicle()->name(), cases[i].vehicle);
        EXPECT_FALSE(cases[i].running());
        play({"1 tap 0 ActionButton"});
        frames(30);
        EXPECT_TRUE(cases[i].running());
        // This tap both stops the tool and brings up the vehicle that the next pass asserts.
        play({"1 tap 0 SwitchButton"});
        frames(3);
        EXPECT_FALSE(cases[i].running()) << "switched off once another vehicle is active";
    }
}

TEST_F(VehicleTools, TheToolsVisiblyWork) {
    start("DriveTools");
    play({"1 tap 0 ActionButton"});
    frames(10);
    EXPECT_GT(find("DrillExcavator/Body/Drill").getComponent<engine::Animator>()->speed, 0) << "the drill turns";

    // Two switches go from the drill past the screw to the jackhammer. The taps are spaced over
    // frames, and the action comes last so that it starts the jackhammer and not an earlier tool.
    play({"1 tap 0 SwitchButton", "3 tap 0 SwitchButton", "6 tap 0 ActionButton"});
    frames(10);
    ASSERT_EQ(control->activeVehicle()->name(), "JackhammerExcavator");
    // Collects distinct local heights of the bit over one second; a bit that did not move would
    // leave just one.
    std::set<float> depths;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        depths.insert(find("JackhammerExcavator/Hammer/Bit").transform().localPosition().y);
    }
    EXPECT_GE(depths.size(), 3u) << "the chisel strikes at several depths";

    play({"1 tap 0 SwitchButton", "4 tap 0 ActionButton"});
    frames(60);
    ASSERT_EQ(control->activeVehicle()->name(), "SawExcavator");
    // Reads the blade's real spin from its body, not the motor's setting, so a blocked or unjoined
    // blade would fail.
    EXPECT_NEAR(find("SawExcavator/Saw").getComponent<engine::RigidBody2D>()->angularVelocity(), 200, 20) << "the blade spins";
}

TEST_F(VehicleTools, TheRunningDrillCrawlsThroughTheSoftRockAtAFifth) {
    start("DriveTools");
    auto* record = find("DrillExcavator").getComponent<game::VehicleParam>();
    // The full speed is saved first, because the game changes this same field while the drill is
    // in the rock.
    const float speed = record->wheelsSpeed;
    play({"1 tap 0 ActionButton", "2 touch-begin 0 RightLeftGroup/RightButton"});
    float slowest = speed;
    int steps = 0;
    // Ends once the body passes x = 9 or after 900 frames. The counter lives outside the loop
    // because a value of 900 afterwards means the drill never got through.
    for (; steps < 900 && at("DrillExcavator/Body").x < 9; ++steps) {
        frames(1);
        if (std::abs(record->wheelsSpeed) < std::abs(slowest)) slowest = record->wheelsSpeed;
    }
    // An exact fifth also shows that the slowdown is not applied again on each frame: twice would
    // give a twenty-fifth.
    EXPECT_FLOAT_EQ(slowest, speed / 5) << "in the rock";
    EXPECT_LT(steps, 900) << "and through it";
    EXPECT_FLOAT_EQ(record->wheelsSpeed, speed) << "out of the rock, full speed again";
}

} // namespace
