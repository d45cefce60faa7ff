// The desert's firecrackers as its levels place them: a stick knocked hard goes off and ends the
// level, while one that is only nudged stays where it is.

#include "engine/core/Engine.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GameScript.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Knock {
    const char* name;
    float speed;   // upward speed the stick is tossed with, world units per second
    bool goesOff;
};

class ShippedCrackers : public testing_support::ShippedGameTest, public testing::WithParamInterface<Knock> {
protected:
    game::GameScript& level() { return *find("Main Camera").getComponent<game::GameScript>(); }
};

// Level 88: the stick just past the glass's outline, standing on the sand. Tossed straight up, it
// comes down on the sand at the speed it left it.
TEST_P(ShippedCrackers, OnlyAHardKnockSetsOneOffAndEndsTheLevel) {
    startEngine();
    eng->prefs().setInt("level_activeCount_memory", 88);
    loadScene("88");
    engine::GameObject& stick = find("CrackerB");
    frames(2);
    stick.getComponent<engine::RigidBody2D>()->setVelocity({0, GetParam().speed});
    for (int n = 0; n < 150 && !level().MissionFailedDisplayed; ++n) frames(1);

    EXPECT_EQ(level().MissionFailedDisplayed, GetParam().goesOff);
    EXPECT_EQ(level().missionEnd, GetParam().goesOff);
    EXPECT_NE(stick.getComponent<engine::SpriteRenderer>()->enabled(), GetParam().goesOff)
        << "a stick that went off no longer shows";
}

INSTANTIATE_TEST_SUITE_P(Desert, ShippedCrackers,
                         testing::Values(Knock{"nudged", 1.f, false}, Knock{"tossed", 5.f, true}),
                         [](const testing::TestParamInfo<Knock>& i) { return std::string(i.param.name); });

} // namespace
