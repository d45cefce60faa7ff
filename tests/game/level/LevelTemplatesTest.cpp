// The shipped templates of the intro, the background layers, the weather and the follow cross,
// put together the way the level frame does, on the shipped assets.

#include "LevelPartsFixture.h"

#include "engine/assets/SceneBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/level/GameScript.h"

#include <cstdlib>
#include <memory>

using namespace level_test;

namespace {

using testing_support::shippedAssets;

// Stands in for the level's own scene: templates are named and then adjusted through overrides,
// where "." is the template's root and any other key a child below it. The button targets are
// given here because they lie outside the templates.
const char* kFrame = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0.9, -10]},
   "components": [{"type": "Camera"}, {"type": "FixedAspectWithBars"},
                  {"type": "GameScript", "CinemaEffectWindow": "Canvas/CinemaWindow", "GameController": "GameController"}],
   "children": [{"template": "Game_Weather",
                 "overrides": {".": {"components": {"game_Ambience": {"weatherType": "Rain_Fog", "ambienceType": "jungle"}}}}}]},
  {"name": "GameController", "components": [
    {"type": "CameraAction", "CameraObject": "Main Camera", "cam": "Main Camera", "initCameraDelay": 100,
     "farground": "LevelBackground/Farground", "foreground": "LevelBackground/Foreground",
     "CameraFollowCross": "Canvas/CameraFollowCross", "minWidth": -20, "maxWidth": 20, "minHeight": -5, "maxHeight": 5},
    {"type": "screenAction", "gamecamera": "Main Camera"}]},
  {"template": "LevelBackground"},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"template": "CameraFollowCross",
     "overrides": {".": {"components": {"Button": {"onClick": [{"target": "GameController", "op": "CameraPAN"}]}}}}},
    {"template": "CinemaWindow",
     "overrides": {"CinemaWindowDisable": {"components": {"Button": {"onClick": [{"target": "Main Camera", "op": "StopCinemaEffect"}]}}}}}]}]})";

// Works on its own engine_, which reads the shipped assets, and not on the inherited eng, which
// only lends its directory. The inherited object(), component() and runUntil() act on eng, so
// tests here must use find() and frames() instead.
class LevelTemplatesTest : public LevelPartsFixture {
protected:
    void SetUp() override {
        engine::EngineConfig c;
        c.assetsDir = shippedAssets();
        // Kept in the test's directory, so that a run neither reads nor changes preferences next
        // to the shipped assets.
        c.prefsFile = eng.dir() / "prefs.json";
        engine_ = std::make_unique<engine::Engine>(c);
        engine_->addSubsystem(std::make_unique<engine::UiSystem>());
        engine::SceneBuilder builder(engine_->world(), engine_->templates(), "frame");
        try {
            // The scene is built from the text above instead of being loaded by name. A template
            // that can't be built throws, and the FAIL() below then makes GoogleTest skip the test
            // body.
            engine_->world().adoptScene(builder.buildScene(nlohmann::json::parse(kFrame)));
        } catch (const engine::ContentError& e) {
            FAIL() << e.what();
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame(1.f / 60.f);
    }
    engine::GameObject& find(const std::string& path) {
        engine::GameObject* o = engine_->world().find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LevelTemplatesTest, BackgroundRowsAreLaidEdgeToEdge) {
    // The space at the end belongs to the object names, as in "Mountains A". Pieces A to D are
    // each compared with the next one, which gives four gaps per row.
    for (const char* row : {"LevelBackground/Farground/Mountains ", "LevelBackground/Foreground/Hills "})
        for (char piece = 'A'; piece < 'E'; ++piece) {
            const float here = find(row + std::string(1, piece)).transform().localPosition().x;
            const float next = find(row + std::string(1, static_cast<char>(piece + 1))).transform().localPosition().x;
            // Pieces 12 units apart meet edge to edge; a larger step would leave a gap in the row
            // and a smaller one an overlap.
            EXPECT_FLOAT_EQ(next - here, 12.f) << row << piece;
        }
}

TEST_F(LevelTemplatesTest, WeatherAndAmbienceFollowTheLevelsSettings) {
    frames(1);
    const char* weather = "Main Camera/Game_Weather/Weather/";
    // The setting "Rain_Fog" names two effects, and both must be on while the snow stays off.
    EXPECT_TRUE(find(weather + std::string("Rain")).activeSelf());
    EXPECT_TRUE(find(weather + std::string("Fog")).activeSelf());
    EXPECT_FALSE(find(weather + std::string("Snow")).activeSelf());
    EXPECT_TRUE(find("Main Camera/Game_Weather/Ambience/Jungle").activeSelf());
    EXPECT_EQ(find(weather + std::string("Rain")).getComponent<engine::ParticleSystem>()->maxParticles, 400);
    // Read from the inactive snow object: its 600 is above the 400 that the rain is cut to, so the
    // general cap has passed it by.
    EXPECT_EQ(find(weather + std::string("Snow")).getComponent<engine::ParticleSystem>()->maxParticles, 600)
        << "snow keeps its own cap";
}

TEST_F(LevelTemplatesTest, ATapOnTheIntroCutsItsHold) {
    // Checked before any frame: without an open catcher the tap below would have nothing to hit.
    ASSERT_TRUE(find("Canvas/CinemaWindow/CinemaWindowDisable").activeSelf());
    const engine::Vec2 centre = engine_->input().screenSize() * 0.5f;
    engine_->input().mousePress(centre);
    frames(1);
    engine_->input().mouseRelease(centre);
    frames(1);
    auto* level = find("Main Camera").getComponent<game::GameScript>();
    EXPECT_TRUE(level->cinemaEffectCancelled);
    // Completion follows a skip by about 0.3 s, and 20 frames are 0.33 s, just enough to see it.
    frames(20);
    EXPECT_TRUE(level->cinemaEffectCompleted);
    EXPECT_FALSE(find("Canvas/CameraFollowCross").activeSelf());
}

} // namespace
