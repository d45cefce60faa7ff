// The small level components as the shipped scenes and templates place them: each one does its
// job where a player meets it, not only in a unit fixture.

#include "DriveLevelFixture.h"

#include "app/InputScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Label.h"
#include "game/missions/ParentBridgeChecker.h"
#include "game/vehicles/VehicleScript.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class ShippedPlacements : public testing_support::ShippedGameTest {
protected:
    void start(const std::string& scene) {
        startEngine();
        loadScene(scene);
    }
    engine::AudioSource& source(const std::string& path) { return *find(path).getComponent<engine::AudioSource>(); }
};

TEST_F(ShippedPlacements, ThePauseWindowShowsTheLevelsNumber) {
    start("1");
    frames(1);
    EXPECT_EQ(find("Canvas/PausedWindow/batch1/LevelNumber").getComponent<engine::Label>()->text, "1");
}

TEST_F(ShippedPlacements, TheSubmarineLevelsLoopFollowsTheMusicSetting) {
    start("DriveSubmarine");
    frames(2);
    engine::AudioSource& loop = source("Submarine_Sound");
    EXPECT_TRUE(loop.isPlaying());
    eng->prefs().setInt("musicStatus", 1);
    frames(1);
    EXPECT_FALSE(loop.isPlaying()) << "music off";
    eng->prefs().setInt("musicStatus", 0);
    frames(1);
    EXPECT_TRUE(loop.isPlaying());
}

TEST_F(ShippedPlacements, TheFiresCrackleFadesWithItsDistanceFromTheView) {
    start("DriveFire");
    frames(2);
    // The fire stands well right of the truck the camera starts on, but inside one view width.
    const float volume = source("Fire/Fire_Sound").volume;
    EXPECT_GT(volume, 0.f);
    EXPECT_LT(volume, 0.8f);
    find("Main Camera").transform().setPosition(find("Fire/Fire_Sound").transform().position());
    frames(1);
    EXPECT_NEAR(source("Fire/Fire_Sound").volume, 0.8f, 1e-3f) << "full at the centre of the view";
}

// The far-side wheels drawn behind each wheeled vehicle turn as its near wheels do.
using FarWheels = e2e_support::DriveLevels;
TEST_F(FarWheels, TurnWithTheNearOnesAsThePourerDrives) {
    start("DrivePour");
    auto* list = find("PourVehicles").getComponent<game::VehicleScript>();
    ASSERT_EQ(list->vehicles.size(), 4u);
    for (const auto& vehicle : list->vehicles) ASSERT_TRUE(vehicle) << "the vehicle list names the level's vehicles";
    play({"1 touch-begin 0 RightLeftGroup/RightButton"});
    frames(40);
    for (const char* wheel : {"WheelBack", "WheelFront"}) {
        SCOPED_TRACE(wheel);
        const float turned = find(std::string("ConcretePourer/") + wheel).transform().localRotation();
        EXPECT_GT(std::abs(turned), 30.f) << "the wheel turned";
        EXPECT_FLOAT_EQ(find(std::string("ConcretePourer/Body/") + wheel + "Shadow").transform().localRotation(), turned);
    }
}

// The recorded solution's nudge tips the standing bridge over the gap; once it lies on both ends it
// is locked, so the excavator that drives over it cannot shove it into the gap.
TEST_F(ShippedPlacements, TheTippedBridgeLocksAcrossTheGap) {
    std::string error;
    auto script = app::InputScript::load(testing_support::shippedAssets().parent_path() / "tests" / "levels" / "GoalBridge.input", &error);
    ASSERT_TRUE(script) << error;
    start("GoalBridge");
    auto* gap = find("BridgeGap").getComponent<game::ParentBridgeChecker>();
    EXPECT_FALSE(gap->bridgeLocked);
    for (int frame = 1; frame <= 330; ++frame) {
        script->apply(frame, *eng);
        eng->frame(1.f / 60.f);
    }
    ASSERT_TRUE(gap->bridgeLocked);
    EXPECT_EQ(find("TrackBridge").getComponent<engine::RigidBody2D>()->bodyType(), engine::BodyType2D::Static);
    const engine::Bounds2D span = find("TrackBridge").getComponent<engine::BoxCollider2D>()->bounds();
    const float nearEdge = find("BridgeGap").transform().position().x, farEdge = nearEdge + 3;
    EXPECT_LT(span.min().x, nearEdge + 0.5f) << "the near end reaches the near side";
    EXPECT_GT(span.max().x, farEdge + 0.5f) << "the far end rests on the far side";
}

} // namespace
