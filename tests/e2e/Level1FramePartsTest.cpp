// Level "1" as shipped, headless: the frame's camera, background and ambience parts at work — the
// level-start zoom, the background layers following their share of the camera as it follows the
// driven excavator, the black background camera kept across the restart, the countryside ambience.

#include "app/RunOptions.h"
#include "app/Subsystems.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/level/CameraAction.h"
#include "game/level/GameScript.h"
#include "game/vehicles/VehicleParam.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class Level1FrameParts : public testing_support::ShippedGameTest {
protected:
    void SetUp() override {
        startEngine();
        loadScene("1");
    }
    int backgroundCameras() {
        int n = 0;
        eng->world().forEachObject(true, [&](engine::GameObject& o) {
            n += o.name() == "BackgroundCamera" && o.persistent();
            return false;
        });
        return n;
    }

};

TEST_F(Level1FrameParts, ZoomParallaxBackgroundCameraAndAmbience) {
    const auto& setup = *find("GameController").getComponent<game::CameraAction>();
    // The level-start zoom closes in from the frame's size to the excavator's own.
    const float initSize = setup.CameraInitSize;
    const float vehicleSize = find("Excavator").getComponent<game::VehicleParam>()->CameraZoomVehicle;
    ASSERT_LT(vehicleSize, initSize);

    frames(static_cast<int>((setup.initCameraDelay + 0.2f) * 60));
    const float zooming = find("Main Camera").getComponent<engine::Camera>()->orthographicSize;
    EXPECT_LT(zooming, initSize);
    EXPECT_GT(zooming, vehicleSize);
    frames(static_cast<int>(setup.CameraActionTime * 60) + 5);
    EXPECT_FLOAT_EQ(find("Main Camera").getComponent<engine::Camera>()->orthographicSize, vehicleSize);

    // Once the intro lets the controls be pressed, the right arrow drives the excavator away.
    auto& level = *find("Main Camera").getComponent<game::GameScript>();
    for (int i = 0; i < 300 && !level.cinemaEffectCompleted; ++i) frames(1);
    const engine::Vec3 camera0 = find("Main Camera").transform().position();
    const engine::Vec3 far0 = find("LevelBackground/Farground").transform().position();
    const engine::Vec3 near0 = find("LevelBackground/Foreground").transform().position();
    auto arrow = find("Canvas/ControlsWindow/RightLeftGroup/RightButton").getComponent<engine::RectTransform>()->worldCorners();
    eng->input().touchBegin(0, (arrow[0] + arrow[2]) * 0.5f);
    frames(240);
    const engine::Vec3 moved = find("Main Camera").transform().position() - camera0;
    ASSERT_GT(moved.x, 1.f) << "the camera went after the excavator";
    const engine::Vec3 far = find("LevelBackground/Farground").transform().position() - far0;
    const engine::Vec3 near = find("LevelBackground/Foreground").transform().position() - near0;
    EXPECT_NEAR(far.x, moved.x * setup.farground_parallaxAmount, 1e-3f);
    EXPECT_NEAR(near.x, moved.x * setup.foreground_parallaxAmount, 1e-3f);
    EXPECT_NEAR(far.y, moved.y * setup.farground_parallaxAmount, 1e-3f);
    EXPECT_EQ(far.z, 0.f);

    EXPECT_TRUE(find("Main Camera/Game_Weather/Ambience/Countryside").activeSelf());
    EXPECT_FALSE(find("Main Camera/Game_Weather/Weather/Rain").activeSelf());
    EXPECT_EQ(backgroundCameras(), 1);

    engine::Ref<game::GameScript> before(find("Main Camera").getComponent<game::GameScript>());
    before->restart();
    for (int i = 0; i < 180 && before; ++i) frames(1);
    ASSERT_FALSE(before) << "the level was loaded again";
    EXPECT_EQ(backgroundCameras(), 1) << "the restarted level finds the one it made before";
}

} // namespace
