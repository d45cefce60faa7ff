// The level controller's start-up passes: scene fix-ups, settings marks, the skip-level button and
// the rating trigger.

#include "LevelFrameFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

namespace level_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class LevelStartTest : public LevelFrameFixture {};

TEST_F(LevelStartTest, FlattensDepthOutsideTheCanvasAndTheCameraParentsFirst) {
    // The numbers tell the two orders apart. Parent first, the crane goes to 0, the hook then
    // stands at 4 and is set to 0. Child first, the hook would go from -6 to 0 and then be carried
    // to 10 when the crane moved up from -10.
    writeLevel("1", Json::parse(R"([
        {"name": "Crane", "transform": {"position": [1, 2, -10]},
         "children": [{"name": "Hook", "transform": {"position": [0, -1, 4]}}]},
        {"name": "Sleeping", "active": false, "transform": {"position": [3, 0, 7]}},
        {"name": "Flat", "transform": {"position": [5, 5, 0]}}])"));
    startLevel("1");
    EXPECT_EQ(object("Crane").transform().position(), (engine::Vec3{1, 2, 0}));
    // The hook is judged after its parent moved: its own offset of 4 is flattened too.
    EXPECT_EQ(object("Crane/Hook").transform().position(), (engine::Vec3{1, 1, 0}));
    // Inactive objects are flattened as well, so nothing appears at a wrong depth when it is
    // switched on later.
    EXPECT_EQ(object("Sleeping").transform().position(), (engine::Vec3{3, 0, 0}));
    EXPECT_EQ(object("Flat").transform().position(), (engine::Vec3{5, 5, 0}));
    EXPECT_FLOAT_EQ(object("Main Camera").transform().position().z, -10) << "the camera keeps its depth";
}

TEST_F(LevelStartTest, KeepsTheDepthOfUiElementsAndOfWhatHangsBelowACamera) {
    Json objects = frameObjects();
    // Relies on the order of frameObjects(): entry 0 is the camera and entry 2 the canvas, as the
    // paths below show. This assignment replaces the camera's whole list of children, while the
    // badge is added to the canvas's existing ones.
    objects[0]["children"] = Json::parse(R"([{"name": "Rig", "transform": {"position": [0, 0, 3]}}])");
    objects[2]["children"].push_back(Json::parse(R"({"name": "Badge", "transform": {"position": [0, 0, -5]}})"));
    eng.write("scenes/1.json", Json{{"objects", objects}}.dump());
    startLevel("1");
    // The camera stands at -10 and the rig 3 in front of it, so an untouched rig is at -7 in the
    // world. The badge is compared by its local depth, which leaves the canvas's own position out
    // of the check.
    EXPECT_FLOAT_EQ(object("Main Camera/Rig").transform().position().z, -7);
    EXPECT_FLOAT_EQ(object("Canvas/Badge").transform().localPosition().z, -5);
}

TEST_F(LevelStartTest, MakesTheGroundStaticAndDiscreteAndSaysSo) {
    // The body starts out dynamic and continuous, the opposite of both expected values, so neither
    // check can pass by default.
    writeLevel("1", Json::parse(R"([{"name": "Grid", "children": [{"name": "Tilemap",
        "components": [{"type": "RigidBody2D", "bodyType": "dynamic", "collisionDetectionMode": "continuous"}]}]}])"));
    LogCapture log;
    startLevel("1");
    auto* body = object("Grid/Tilemap").getComponent<engine::RigidBody2D>();
    EXPECT_EQ(body->bodyType(), engine::BodyType2D::Static);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode2D::Discrete);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Ground CCDFixer: CCD disabled on ground."));
}

TEST_F(LevelStartTest, SetsUpTheFadeTheCountAndTheSettingMarks) {
    // Preferences and the audio pause are set before the start, because the start-up passes read
    // the former and have to lift the latter.
    engine::prefs().setInt("GamePlayCount", 6);
    engine::prefs().setInt("musicStatus", 1);
    engine::prefs().setInt("vibrationStatus", 1);
    engine::Audio::setPaused(true);
    LogCapture log;
    startLevel("1");
    auto* fade = object("Canvas/FadeBlack").getComponent<engine::Animator>();
    EXPECT_EQ(fade->updateMode, engine::Animator::UpdateMode::UnscaledTime);
    EXPECT_TRUE(fade->getBool("startfadeout"));
    EXPECT_EQ(level().myanimator.get(), fade);
    EXPECT_TRUE(log.contains(LogLevel::Info, "FadeBlack Animator set to Unscaled Time."));
    EXPECT_EQ(engine::prefs().getInt("GamePlayCount"), 7);
    EXPECT_FALSE(engine::Audio::paused());
    EXPECT_EQ(eng->clock().targetFrameRate(), 60);
    EXPECT_FALSE(object("Main Camera").getComponent<engine::AudioSource>()->isPlaying()) << "music is off";
    EXPECT_FALSE(object("Canvas/PausedWindow/batch1/SoundButton/Cross").getComponent<engine::Image>()->enabled());
    // A stored status of 1 means the setting is off, and the cross marks that. Music and vibration
    // were set to 1 above and show theirs; sound was left alone and shows none.
    EXPECT_TRUE(object("Canvas/PausedWindow/batch1/MusicButton/Cross").getComponent<engine::Image>()->enabled());
    EXPECT_TRUE(object("Canvas/PausedWindow/batch1/VibrationButton/Cross").getComponent<engine::Image>()->enabled());
    EXPECT_EQ(object("Canvas/black").transform().localScale(), (engine::Vec3{2, 1, 0}));
    EXPECT_FLOAT_EQ(object("Canvas/ControlsWindow/LeftUpDownButton").getComponent<engine::RectTransform>()->anchoredPosition().x, -49);
    EXPECT_NE(object("Canvas/ControlsWindow").getComponent<engine::SafeAreaFitter>(), nullptr);
    EXPECT_NE(object("Canvas/PausedWindow").getComponent<engine::SafeAreaFitter>(), nullptr);

    // Every start counts, restarts included.
    startLevel("1");
    EXPECT_EQ(engine::prefs().getInt("GamePlayCount"), 8);

    // The count stops at the largest int instead of wrapping round to a negative one.
    engine::prefs().setInt("GamePlayCount", 2147483647);
    startLevel("1");
    EXPECT_EQ(engine::prefs().getInt("GamePlayCount"), 2147483647);
}

TEST_F(LevelStartTest, CapsTheWeatherParticlesButSnow) {
    Json objects = frameObjects();
    // Rain and fog both begin above the cap of 400. The fog is inactive, which shows that the cap
    // reaches weather not in use, and the snow has the same 3000 as the rain, so only its name
    // sets it apart.
    objects[0]["children"] = Json::parse(R"([{"name": "Game_Weather", "children": [{"name": "Weather", "children": [
        {"name": "Rain", "components": [{"type": "ParticleSystem", "maxParticles": 3000}]},
        {"name": "Snow", "components": [{"type": "ParticleSystem", "maxParticles": 3000}]},
        {"name": "Fog", "active": false, "components": [{"type": "ParticleSystem", "maxParticles": 900}]}]}]}])");
    eng.write("scenes/1.json", Json{{"objects", objects}}.dump());
    startLevel("1");
    const std::string weather = "Main Camera/Game_Weather/Weather/";
    EXPECT_EQ(object(weather + "Rain").getComponent<engine::ParticleSystem>()->maxParticles, 400);
    EXPECT_EQ(object(weather + "Fog").getComponent<engine::ParticleSystem>()->maxParticles, 400);
    EXPECT_EQ(object(weather + "Snow").getComponent<engine::ParticleSystem>()->maxParticles, 3000);
}

TEST_F(LevelStartTest, MissingFrameObjectsAreReportedAndTheLevelStillStarts) {
    // Only a camera with the level script, so the passes that look for the canvas, the weather or
    // the button's parent find nothing and must carry on.
    eng.write("scenes/bare.json", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "GameScript"}]}]})");
    // Has to exist before the start, which is when the messages are written. The count of exactly
    // 1 below also fails if a pass repeats its report.
    LogCapture log;
    startLevel("bare");
    for (const char* line : {"Canvas not found.", "Weather not found in hierarchy!", "❌ Canvas not found!",
                             "[UI] Object 'Canvas/black' not found in the hierarchy.",
                             "[SkipLevelButton] Target path 'Canvas/PausedWindow/batch2' not found."})
        EXPECT_EQ(log.count(line), 1) << line;
    // A few frames after the start show that the level also runs on without these objects.
    eng.frames(3);
    EXPECT_FALSE(level().Paused);
}

// One row of the table below: the level that is started, the highest level open to the player, and
// whether the button should be visible.
struct SkipCase {
    int level;
    int highestOpen;
    bool offered;
};

class SkipLevelButtonTest : public LevelFrameFixture, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipLevelButtonTest, IsOfferedOnlyOnTheHighestOpenLevelAndNeverOnTheLast) {
    const SkipCase c = GetParam();
    startLevel(std::to_string(c.level), c.highestOpen);
    engine::GameObject* skip = object("Canvas/PausedWindow/batch2").find("SkipLevelButton");
    // Stops the test here, since the lines below use the pointer. The copy must be found even when
    // it isn't offered, because the level then only makes it inactive.
    ASSERT_NE(skip, nullptr) << "the copy is always made, and named";
    EXPECT_EQ(skip->activeSelf(), c.offered);
    EXPECT_FLOAT_EQ(skip->getComponent<engine::RectTransform>()->anchoredPosition().y, -300) << "placed as the template says";
}

// Level 5 of 5 open is offered; level 4 is not, as level 5 is open already. Level 105 is the
// highest open one and still gets no button, being the last. Level 1 covers the lower end.
INSTANTIATE_TEST_SUITE_P(Levels, SkipLevelButtonTest,
                         ::testing::Values(SkipCase{5, 5, true}, SkipCase{4, 5, false}, SkipCase{105, 105, false},
                                           SkipCase{1, 1, true}));

TEST_F(LevelStartTest, SkipLevelButtonAsksForTheRewardedAdvert) {
    // The level is also the highest open one, so the button is offered.
    startLevel("7", 7);
    auto* button = object("Canvas/PausedWindow/batch2/SkipLevelButton").getComponent<engine::Button>();
    // The advert has to be ready before the click, which then must show it once and give one
    // selection pulse.
    auto rewarded = fillAdvert(platform::AdvertKind::Rewarded);
    button->onClick.invoke();
    EXPECT_EQ(rewarded->shows(), 1);
    EXPECT_EQ(pulses(platform::HapticKind::Selection), 1);
}

TEST_F(LevelStartTest, MissingSkipButtonTemplateIsAnErrorNamingIt) {
    // Deleted from the test's own directory before the start, because the copy is made while the
    // level starts.
    std::filesystem::remove(eng.dir() / "templates" / "SkipLevelButton.json");
    LogCapture log;
    startLevel("3", 3);
    EXPECT_TRUE(log.contains(LogLevel::Error, "[SkipLevelButton] Template 'SkipLevelButton' not found"));
    // Without the template no empty placeholder may be left behind in the menu.
    EXPECT_EQ(object("Canvas/PausedWindow/batch2").childCount(), 0u);
}

// One row of the table below. Play times are in minutes for easy reading, while the preferences
// hold seconds; the label becomes part of the test's name, where GoogleTest allows no spaces or
// punctuation.
struct RatingCase {
    const char* label;
    int highestOpen;
    float totalMinutes, sessionMinutes;
    int declined;
    bool asked;
};

class RatingTriggerTest : public LevelFrameFixture, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingTriggerTest, AsksOncePerInstallationAfterEnoughPlay) {
    const RatingCase c = GetParam();
    engine::PrefStore& prefs = engine::prefs();
    // Minutes to seconds: 20 becomes 1200, and the row just short of it, 19.9, becomes 1194.
    prefs.setFloat("GameplayTimeTotal", c.totalMinutes * 60);
    prefs.setFloat("GameplayTimeSession", c.sessionMinutes * 60);
    prefs.setInt("dontshowrate", c.declined);
    startLevel("2", c.highestOpen);
    EXPECT_EQ(review.requests, c.asked ? 1 : 0);
    // The flag is stored only when the question was really asked, so a player who doesn't qualify
    // yet can still be asked later.
    EXPECT_EQ(prefs.getInt("ShowIOSReview"), c.asked ? 1 : 0);
    // A second start with the same progress: after a request it must add none, and the rows
    // without one must stay without one.
    startLevel("2", c.highestOpen);
    EXPECT_EQ(review.requests, c.asked ? 1 : 0) << "never a second time";
}

// The first row sits exactly on the limits, so level 11, 20 minutes in total and 10 in the session
// are already enough. Each other row fails on a single condition; level10 and declined have 60
// minutes for both times, so time can't be what holds them back.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatingTriggerTest,
    ::testing::Values(RatingCase{"enough", 11, 20, 10, 0, true}, RatingCase{"level10", 10, 60, 60, 0, false},
                      RatingCase{"shortTotal", 11, 19.9f, 10, 0, false}, RatingCase{"shortSession", 11, 20, 9.9f, 0, false},
                      RatingCase{"declined", 11, 60, 60, 1, false}),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return std::string(info.param.label); });

} // namespace
} // namespace level_test
