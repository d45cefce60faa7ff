// Leaving the title or the map for a scene that cannot be loaded: the screen fades back in and the
// next tap may try again. And the map's fit of its camera to a map narrower than the standard view.

#include "support/TestEngine.h"

#include "engine/core/Reflect.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"
#include "game/frontend/Map.h"
#include "game/frontend/Title.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs the title and the map on minimal scenes, using the real fade animator to follow the screen
// going dark and coming back. The title test depends on no "Map" scene being written to the
// engine's directory, so the switch must fail. The map test runs no frames: the camera fit is
// finished by the time the load returns and is checked against numbers worked out from the
// sprite's size.
class SceneSwitchTest : public ::testing::Test {
protected:
    SceneSwitchTest() {
        engine::registerRenderTypes();
        engine::registerUiTypes();
        game::registerGameTypes();
        std::filesystem::create_directories(eng.dir() / "animators");
        std::filesystem::create_directories(eng.dir() / "sprites");
        std::filesystem::copy_file(testing_support::shippedAssets() / "animators" / "Fade.json", eng.dir() / "animators" / "Fade.json");
        eng.start();
        // Fixes the aspect at 16/9, which the expected camera size is calculated with.
        eng->input().setScreenSize({1600, 900});
    }
    void load(const std::string& json) {
        eng.write("scenes/t.json", json);
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("t", &error)) << error;
    }
    // Looks the animator up by path on each call; this also works at the start, while Black is
    // still inactive.
    engine::Animator& fade() { return *eng->world().find("Canvas/Black")->getComponent<engine::Animator>(); }
    testing_support::TestEngine eng{"scene-switch"};
};

// Black begins inactive, so the title has to switch it on before a fade can show.
constexpr const char* kTitle = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "Title"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}],
   "children": [{"name": "Black", "active": false, "components": [{"type": "Image"}, {"type": "Animator", "controller": "Fade"}]}]}]})";

TEST_F(SceneSwitchTest, PlayWithoutAMapFadesBackInAndMayBeTappedAgain) {
    load(kTitle);
    eng.frames(2);
    auto& title = *eng->world().find("Main Camera")->getComponent<game::Title>();
    engine::LogCapture log;
    title.LoadMap();
    // Checked without a frame in between: the fade is requested inside the LoadMap call itself.
    EXPECT_TRUE(fade().getBool("startfadein"));
    // One second covers the fade to black, the failed load and the request to fade back in.
    eng.frames(60);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Map"));
    EXPECT_EQ(eng->scenes().activeSceneName(), "t");
    EXPECT_FALSE(fade().getBool("startfadein")) << "the screen comes back";
    // The flag above only asks for the way back; the animator needs further frames to leave its
    // Black state.
    eng.frames(60);
    EXPECT_NE(fade().currentStateName(), "Black");
    title.LoadMap();
    EXPECT_TRUE(fade().getBool("startfadein")) << "the latch is free again";
}

TEST_F(SceneSwitchTest, AMapNarrowerThanTheStandardViewIsFittedWithAMargin) {
    // 30 units wide: half of it (15) is less than 11.5 x 16/9, so the size is 15 / (16/9) - 0.7.
    eng.write("sprites/narrow.json", R"({"size": [300, 200], "pixelsPerUnit": 10, "shapes": [{"type": "rect", "color": "#ffffff"}]})");
    load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera"}, {"type": "Map", "cam": "Main Camera", "mapRenderer": "Picture"}]},
      {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": "narrow"}]}]})");
    auto& map = *eng->world().find("Main Camera")->getComponent<game::Map>();
    // Half the width is 15, less than 11.5 x 16/9 = 20.44, so the fit applies: 15 / 1.7778 =
    // 8.4375, minus 0.7 gives 7.7375. The starting zoom is 1.5 closer, 6.2375.
    EXPECT_NEAR(map.defaultCamerazoom, 15 / (16.f / 9) - 0.7f, 1e-3);
    EXPECT_NEAR(map.initialCamerazoom, map.defaultCamerazoom - 1.5f, 1e-4);
    // The picture is centred on the origin and measures 300 / 10 = 30 by 200 / 10 = 20 units, so
    // its edges lie at 15 and 10 on either side.
    EXPECT_FLOAT_EQ(map.mapMinX, -15);
    EXPECT_FLOAT_EQ(map.mapMaxY, 10);
}

} // namespace
