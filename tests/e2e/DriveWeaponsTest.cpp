// The weapons range played headless: each of its three vehicles fires at its target with the
// action button, and the shot ends in an explosion where it strikes.

#include "DriveLevelFixture.h"

#include "engine/Engine.h"
#include "game/vehicles/VehicleControl.h"

#include <gtest/gtest.h>

namespace {

using e2e_support::DriveLevels;

class DriveWeapons : public DriveLevels {
protected:
    // Fires the active vehicle's weapon and follows the shot (a child of `part` named `name`)
    // until it is gone; returns where the explosion it made appeared.
    engine::Vec2 fireAndFollow(const std::string& part, const std::string& name) {
        play({"1 tap 0 ActionButton"});
        frames(3);
        EXPECT_NE(find(part).find(name), nullptr) << "fired";
        for (int i = 0; i < 300 && find(part).find(name); ++i) frames(1);
        EXPECT_EQ(find(part).find(name), nullptr) << "struck";
        engine::GameObject* boom = eng->world().find("Explosion");
        EXPECT_NE(boom, nullptr);
        return boom ? boom->transform().position().xy() : engine::Vec2{};
    }
};

TEST_F(DriveWeapons, TheTruckTheTankAndTheSubmarineHitTheirTargets) {
    start("DriveWeapons");
    ASSERT_EQ(control->activeVehicle()->name(), "Truck");
    // Each target's near face, where its shot strikes.
    engine::Vec2 boom = fireAndFollow("Truck/MainArm", "Missile");
    EXPECT_NEAR(boom.x, at("MissileTarget").x - 0.5f, 0.3f);
    EXPECT_NEAR(boom.y, at("MissileTarget").y + 0.55f, 0.5f) << "the board, not its post";
    play({"1 tap 0 SwitchButton"});
    frames(40);
    ASSERT_EQ(control->activeVehicle()->name(), "Tank");
    boom = fireAndFollow("Tank/Body", "cannon");
    EXPECT_NEAR(boom.x, at("CannonTarget").x - 0.5f, 0.3f);
    EXPECT_GT(boom.y, at("CannonTarget").y) << "the shell's arc ends on the board";
    play({"1 tap 0 SwitchButton"});
    frames(40);
    ASSERT_EQ(control->activeVehicle()->name(), "Submarine");
    boom = fireAndFollow("Submarine/Body/TorpedoBay", "torpedo");
    EXPECT_NEAR(boom.x, at("Buoy").x, 0.5f);
    EXPECT_NEAR(boom.y, at("Buoy").y - 0.5f, 0.3f) << "straight up into the buoy";
    EXPECT_FALSE(level().missionEnd) << "nobody was hit";
}

} // namespace
