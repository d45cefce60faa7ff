// The shipped scenes' looping decorations, headless on the "GoalDrive" sample: a cloud shuttles
// between its markers, another wobbles and settles, and the jetty lamp swings while its glow stays
// level; all of them stand still while the game is paused. The weather on the level camera grows
// and shrinks with its zoom.

#include "support/ShippedGame.h"

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class SceneDecorations : public testing_support::ShippedGameTest {};

TEST_F(SceneDecorations, TheHarbourDecorationsMoveOnGameTime) {
    startEngine();
    loadScene("GoalDrive");
    engine::Transform& cloud = find("Cloud").transform();
    engine::Transform& small = find("CloudSmall").transform();
    engine::Transform& lamp = find("LampPost/Lamp").transform();
    engine::Transform& glow = find("LampPost/Lamp/Glow").transform();
    const float west = find("CloudWest").transform().position().x;
    const float east = find("CloudEast").transform().position().x;
    const float smallStartX = small.localPosition().x;
    float lampMin = 0, lampMax = 0, cloudMax = west, wobbleEarly = 0, wobbleLate = 0;
    for (int i = 0; i < 60 * 16; ++i) {
        frames(1);
        const float a = std::remainder(lamp.rotation(), 360.0f);
        lampMin = std::min(lampMin, a);
        lampMax = std::max(lampMax, a);
        EXPECT_NEAR(std::remainder(glow.rotation(), 360.0f), 0, 1e-3f) << "frame " << i;
        cloudMax = std::max(cloudMax, cloud.position().x);
        float& wobble = i < 60 * 8 ? wobbleEarly : wobbleLate;
        wobble = std::max(wobble, std::abs(small.localPosition().x - smallStartX));
    }
    EXPECT_NEAR(lampMin, -14, 0.5f);
    EXPECT_NEAR(lampMax, 14, 0.5f);
    EXPECT_NEAR(cloudMax, east, 1e-3f) << "reached the east marker";
    EXPECT_GT(wobbleEarly, 0.3f);
    EXPECT_LT(wobbleLate, wobbleEarly) << "the wobble dies down";

    eng->clock().setTimeScale(0);
    const float lampAt = lamp.rotation();
    const engine::Vec3 cloudAt = cloud.position();
    frames(30);
    EXPECT_FLOAT_EQ(lamp.rotation(), lampAt);
    EXPECT_FLOAT_EQ(cloud.position().x, cloudAt.x);
}

TEST_F(SceneDecorations, TheWeatherFollowsTheCamerasZoom) {
    startEngine();
    loadScene("GoalDrive");
    engine::Camera* cam = find("Main Camera").getComponent<engine::Camera>();
    engine::Transform& weather = find("Main Camera/Game_Weather").transform();
    bool zoomed = false;
    for (int i = 0; i < 60 * 4; ++i) {
        frames(1);
        zoomed = zoomed || std::abs(cam->orthographicSize - 5.4f) > 0.1f;
        EXPECT_NEAR(weather.localScale().x, cam->orthographicSize / 5.4f, 1e-4f) << "frame " << i;
    }
    EXPECT_TRUE(zoomed) << "the level start zooms to the boat";
}

} // namespace
