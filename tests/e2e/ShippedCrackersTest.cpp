// The desert's firecrackers where the crane's glass passes them (level 88): a cracker that comes
// down on the glass blows it up and ends the level, while one that comes down on the sand stays.

#include "engine/Engine.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GameScript.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Toss {
    const char* name;
    float vx, vy;   // the velocity the cracker beside the glass is tossed with, world units per second
    bool glassLost;
};

class ShippedCrackers : public testing_support::ShippedGameTest, public testing::WithParamInterface<Toss> {
protected:
    game::GameScript& level() { return *find("Main Camera").getComponent<game::GameScript>(); }
};

TEST_P(ShippedCrackers, OnlyACrackerThatTouchesTheGlassEndsTheLevel) {
    startEngine();
    eng->prefs().setInt("level_activeCount_memory", 88);
    loadScene("88");
    frames(2);
    find("CrackerA").getComponent<engine::RigidBody2D>()->setVelocity({GetParam().vx, GetParam().vy});
    for (int n = 0; n < 150 && !level().MissionFailedDisplayed; ++n) frames(1);

    EXPECT_EQ(level().MissionFailedDisplayed, GetParam().glassLost);
    EXPECT_EQ(level().missionEnd, GetParam().glassLost);
    EXPECT_NE(find("Glass").getComponent<engine::SpriteRenderer>()->enabled(), GetParam().glassLost)
        << "glass that was blown up no longer shows";
}

INSTANTIATE_TEST_SUITE_P(Desert, ShippedCrackers,
                         testing::Values(Toss{"ontoTheSand", 0.f, 3.f, false}, Toss{"ontoTheGlass", -2.f, 3.f, true}),
                         [](const testing::TestParamInfo<Toss>& i) { return std::string(i.param.name); });

} // namespace
