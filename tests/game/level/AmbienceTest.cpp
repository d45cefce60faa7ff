/*
 * Builds small scenes as JSON text, loads them, steps the engine by whole frames and compares the
 * state of the components with worked values. The first tests switch weather and world objects
 * with the active vehicle and follow the weather loop through settings and windows; the later ones
 * cover volumes and several small level components. Where a component needs a setting, screen size
 * or sprite file at load, the test starts the engine itself, sets started_ and prepares it before
 * calling load(). Several checks follow the load without a frame between, so they also pin down
 * that the work is done on loading.
 */
#include "LevelPartsFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/level/GameScript.h"
#include "game/level/game_Ambience.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"

#include <memory>

using namespace level_test;

namespace {

// A level with a car and a submarine, the ambience objects and a weather loop.
std::string ambienceScene(const char* weather, const char* world) {
    // The order of GameVehicles matters to the tests: index 0 is the car and index 1 the
    // submarine. All weather and world objects begin inactive, so one found active was switched on
    // by the ambience component. The weather loop has no clip here; start() supplies it.
    return std::string(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "GameScript"}]},
      {"name": "GameController", "components": [{"type": "VehicleControl", "GameVehicles": ["Car", "Sub"]}]},
      {"name": "Car", "components": [{"type": "VehicleParam", "vehiclePropulsionType": "withWheels"}]},
      {"name": "Sub", "components": [{"type": "VehicleParam", "vehiclePropulsionType": "underWater"}]},
      {"name": "Ambience", "components": [{"type": "game_Ambience", "weatherType": ")") + weather +
           R"(", "ambienceType": ")" + world + R"(",
         "weatherType_Rain": "Rain", "weatherType_Snow": "Snow", "weatherType_Fog": "Fog",
         "countryside": "Countryside", "jungle": "Jungle", "desert": "Desert", "volcano": "Volcano",
         "mines": "Mines", "outback": "Outback", "Underwater": "Underwater"}]},
      {"name": "Rain", "active": false}, {"name": "Snow", "active": false}, {"name": "Fog", "active": false},
      {"name": "Countryside", "active": false}, {"name": "Jungle", "active": false}, {"name": "Desert", "active": false},
      {"name": "Volcano", "active": false}, {"name": "Mines", "active": false}, {"name": "Outback", "active": false},
      {"name": "Underwater", "active": false},
      {"name": "WeatherLoop", "components": [{"type": "AudioSource", "loop": true, "volume": 0.9}, {"type": "weather_Sound"}]}]})";
}

class AmbienceTest : public LevelPartsFixture {
protected:
    // The audio system and the volume factor are put in place before the scene is loaded, so that
    // its components find them from the start.
    void start(const char* weather = "Rain_Fog", const char* world = "jungle", bool submarineFirst = false) {
        eng.start();
        started_ = true;
        eng->addSubsystem(std::make_unique<engine::AudioSystem>(eng->clock()));
        eng->prefs().setFloat("VolumeLevel_Factor", 1.5f);
        std::string scene = ambienceScene(weather, world);
        // The 14 is the length of the text ["Car", "Sub"], brackets included, and must change with
        // it. Swapping the two makes the submarine vehicle 0, the one active at the start.
        if (submarineFirst) scene.replace(scene.find(R"(["Car", "Sub"])"), 14, R"(["Sub", "Car"])");
        load(scene);
        auto& loop = component<engine::AudioSource>("WeatherLoop");
        // The clip is built in memory, so the loop has something to play without a sound file. It
        // can only be assigned after the load, once the source exists.
        loop.clip = std::make_shared<engine::AudioClip>("rain", 8000, 1, std::vector<float>(8000, 0.1f));
    }
    bool active(const char* name) { return object(name).activeSelf(); }
    // The names come back in the fixed order of this list, and the comparisons are on whole
    // vectors. An expected value must therefore keep that order, for example Rain, Fog, Jungle.
    std::vector<std::string> activeOnes() {
        std::vector<std::string> on;
        for (const char* n : {"Rain", "Snow", "Fog", "Countryside", "Jungle", "Desert", "Volcano", "Mines", "Outback", "Underwater"})
            if (active(n)) on.push_back(n);
        return on;
    }
    game::VehicleControl& vehicles() { return component<game::VehicleControl>("GameController"); }
    game::GameScript& level() { return component<game::GameScript>("Main Camera"); }
    engine::AudioSource& loop() { return component<engine::AudioSource>("WeatherLoop"); }
};

TEST_F(AmbienceTest, EachWeatherAndWorldSwitchesOnItsOwnObjects) {
    const struct {
        const char* weather;
        const char* world;
        std::vector<std::string> on;
    } cases[] = {{"Sun", "no_ambience", {}},
                 {"Rain", "countryside", {"Rain", "Countryside"}},
                 {"Snow", "mines", {"Snow", "Mines"}},
                 {"Fog", "outback", {"Fog", "Outback"}},
                 {"Rain_Fog", "desert", {"Rain", "Fog", "Desert"}},
                 {"Snow_Fog", "volcano", {"Snow", "Fog", "Volcano"}}};
    for (const auto& c : cases) {
        // Each case gets an engine of its own, so nothing switched on by one pairing can be left
        // over in the next. The state is read right after loadNow, with no frame run, so the
        // choice must already be made by then.
        testing_support::TestEngine fresh("ambience");
        fresh.start();
        fresh.write("scenes/1.json", ambienceScene(c.weather, c.world));
        std::string error;
        ASSERT_TRUE(fresh->scenes().loadNow("1", &error)) << error;
        std::vector<std::string> on;
        // The lookup has to include inactive objects, because most of them stay off and an
        // ordinary search could miss them.
        for (const char* n : {"Rain", "Snow", "Fog", "Countryside", "Jungle", "Desert", "Volcano", "Mines", "Outback", "Underwater"})
            if (fresh->world().findIncludingInactive(n)->activeSelf()) on.push_back(n);
        EXPECT_EQ(on, c.on) << c.weather << " / " << c.world;
    }
}

// Only the index of the active vehicle changes, and one frame is enough for the ambience to
// follow. Going back must restore exactly the authored set of Rain, Fog and Jungle, not every
// weather object.
TEST_F(AmbienceTest, ASubmarineSwapsEverythingForTheUnderwaterAmbienceAndBack) {
    start("Rain_Fog", "jungle");
    eng.frames(1);
    EXPECT_EQ(activeOnes(), (std::vector<std::string>{"Rain", "Fog", "Jungle"}));
    vehicles().activeVehicleIndex = 1;
    eng.frames(1);
    EXPECT_EQ(activeOnes(), std::vector<std::string>{"Underwater"});
    vehicles().activeVehicleIndex = 0;
    eng.frames(1);
    EXPECT_EQ(activeOnes(), (std::vector<std::string>{"Rain", "Fog", "Jungle"}));
}

TEST_F(AmbienceTest, ALevelStartingInASubmarineIsUnderwaterFromItsFirstFrame) {
    // With the submarine at index 0 no vehicle change ever happens. The underwater state must come
    // from the first frame itself, not from noticing a switch.
    start("Snow", "mines", true);
    eng.frames(1);
    EXPECT_EQ(activeOnes(), std::vector<std::string>{"Underwater"});
}

TEST_F(AmbienceTest, WeatherLoopFollowsTheMusicSettingNotTheSoundSetting) {
    start();
    // For both settings 0 means on and 1 means off. Turning sound off first, with music untouched,
    // shows which of the two the loop obeys.
    eng->prefs().setInt("soundStatus", 1);
    eng.frames(1);
    EXPECT_TRUE(loop().isPlaying()) << "music on, sound off";
    eng->prefs().setInt("musicStatus", 1);
    eng.frames(1);
    EXPECT_FALSE(loop().isPlaying());
    eng->prefs().setInt("musicStatus", 0);
    eng.frames(1);
    EXPECT_TRUE(loop().isPlaying()) << "back within a frame";
}

TEST_F(AmbienceTest, WeatherLoopIsSilentUnderWaterAndUnderTheEndWindows) {
    start();
    eng.frames(1);
    ASSERT_TRUE(loop().isPlaying());
    // Index 1 is the submarine. The loop is brought back before the windows are tried, so that
    // each later silence has a single cause.
    vehicles().activeVehicleIndex = 1;
    eng.frames(1);
    EXPECT_FALSE(loop().isPlaying());
    vehicles().activeVehicleIndex = 0;
    eng.frames(1);
    EXPECT_TRUE(loop().isPlaying());
    // The loop goes over pointers to the three window flags of the level. Each is raised and
    // lowered again on its own, which shows that any one of them is enough to silence the loop and
    // that it resumes when the flag falls.
    for (bool game::GameScript::*window : {&game::GameScript::MissionSuccessfulDisplayed, &game::GameScript::MissionFailedDisplayed,
                                           &game::GameScript::creditswindowsdisplayed}) {
        level().*window = true;
        eng.frames(1);
        EXPECT_FALSE(loop().isPlaying());
        level().*window = false;
        eng.frames(1);
        EXPECT_TRUE(loop().isPlaying());
    }
}

// ---- volumes ----

struct FactorCase {
    const char* name;
    bool written;
    float factor;
    float volume; // of an authored 0.9
};
// Googletest finds this overload through the argument's type and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }


class VolumeFactor : public LevelPartsFixture, public ::testing::WithParamInterface<FactorCase> {};

// The authored volume is divided by the factor: 0.9 / 1.5 = 0.6. Zero would mean a division by
// zero and -2 a volume of -0.45, so both count as 1 and leave 0.9, as does a factor that was never
// written. Both components must treat it alike.
TEST_P(VolumeFactor, ScaledSourcesDivideByTheFactorAndAnUnusableOneCountsAsOne) {
    const FactorCase& c = GetParam();
    eng.start();
    started_ = true;
    // The preference has to be written before the load, since the volumes are checked without
    // running a frame.
    if (c.written) eng->prefs().setFloat("VolumeLevel_Factor", c.factor);
    load(R"({"objects": [
      {"name": "Scaled", "components": [{"type": "AudioSource", "volume": 0.9}, {"type": "VolumeScaler"}]},
      {"name": "Weather", "components": [{"type": "AudioSource", "volume": 0.9}, {"type": "weather_Sound"}]}]})");
    EXPECT_NEAR(component<engine::AudioSource>("Scaled").volume, c.volume, 1e-6f);
    EXPECT_NEAR(component<engine::AudioSource>("Weather").volume, c.volume, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Factors, VolumeFactor,
                         ::testing::Values(FactorCase{"TitleValue", true, 1.5f, 0.6f}, FactorCase{"NotWritten", false, 0, 0.9f},
                                           FactorCase{"Zero", true, 0.f, 0.9f}, FactorCase{"Negative", true, -2.f, 0.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The view is 2 x 5 x 16/9 = 17.777778 units wide, and volume falls evenly over that distance.
// Near is 0 units away and keeps 0.8. Half is 9.8888889 - 1 = 8.8888889 above the camera, half the
// width, giving 0.4. Far is 20.777778 - 3 = 17.777778 to the side, giving 0. The camera's z of -10
// must not count, or Near would already be quieter.
TEST_F(AmbienceTest, DistanceVolumeIsFullAtTheCameraAndSilentOneViewWidthAway) {
    eng.start();
    started_ = true;
    eng->input().setScreenSize({1280, 720}); // view width: 2 x 5 x 16/9
    load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [3, 1, -10]},
       "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Near", "transform": {"position": [3, 1]},
       "components": [{"type": "AudioSource", "volume": 0.8}, {"type": "DistanceVolumeControl2D"}]},
      {"name": "Half", "transform": {"position": [3, 9.8888889]},
       "components": [{"type": "AudioSource", "volume": 0.8}, {"type": "DistanceVolumeControl2D"}]},
      {"name": "Far", "transform": {"position": [20.777778, 1]},
       "components": [{"type": "AudioSource", "volume": 0.8}, {"type": "DistanceVolumeControl2D"}]}]})");
    eng.frames(1);
    EXPECT_NEAR(component<engine::AudioSource>("Near").volume, 0.8f, 1e-5f);
    EXPECT_NEAR(component<engine::AudioSource>("Half").volume, 0.4f, 1e-4f);
    EXPECT_NEAR(component<engine::AudioSource>("Far").volume, 0.f, 1e-4f);
}

// ---- level number, CCD report, parallax row, drag ----

TEST_F(AmbienceTest, LevelNumberShowsTheSceneName) {
    // The second argument is the scene's name, which the label is expected to show unchanged.
    load(R"({"objects": [{"name": "Number", "rect": {}, "components": [{"type": "Label"}, {"type": "levelNumber"}]}]})", "42");
    EXPECT_EQ(component<engine::Label>("Number").text, "42");
}

TEST_F(AmbienceTest, CcdCheckerListsOnlyActiveContinuousBodies) {
    // The capture is created before the load because the report is written while the scene loads.
    engine::LogCapture log;
    load(R"({"objects": [
      {"name": "Checker", "components": [{"type": "CCDChecker"}]},
      {"name": "Fast", "components": [{"type": "RigidBody2D", "collisionDetectionMode": "continuous"}]},
      {"name": "Slow", "components": [{"type": "RigidBody2D"}]},
      {"name": "Parked", "active": false, "components": [{"type": "RigidBody2D", "collisionDetectionMode": "continuous"}]}]})");
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "CCD Enabled On: Fast  Mode: Continuous"));
    // The count of one rules out both Slow, which is not continuous, and Parked, which is
    // continuous but inactive.
    EXPECT_EQ(log.count("CCD Enabled On: "), 1);
}

TEST_F(AmbienceTest, ParallaxHelperLaysThePiecesSideBySideByTheFirstPiecesWidth) {
    eng.start();
    started_ = true;
    std::filesystem::create_directories(eng.dir() / "sprites");
    // The sprite is 400 pixels wide and the expected step between pieces is 4 units, so 100 pixels
    // make one unit. The file must exist before the scene that names it is loaded.
    eng.write("sprites/piece.json", R"({"size": [400, 100], "shapes": [{"type": "rect", "color": "#336699"}]})");
    load(R"({"objects": [
      {"name": "Row", "components": [{"type": "ParallaxHelper", "backObjects": ["Row/A", "Row/B", "Row/C"], "offset": -1}],
       "children": [
         {"name": "A", "transform": {"position": [7, 1, 0]}, "components": [{"type": "SpriteRenderer", "sprite": "piece"}]},
         {"name": "B", "transform": {"position": [0, 2, 0]}, "components": [{"type": "SpriteRenderer", "sprite": "piece"}]},
         {"name": "C", "transform": {"position": [0, 3, 0]}, "components": [{"type": "SpriteRenderer", "sprite": "piece"}]}]}]})");
    // Each x is (index + offset) x width: with offset -1 that is -4, 0 and 4. The authored x of 7
    // is replaced, while each piece keeps its own y.
    EXPECT_EQ(object("Row/A").transform().localPosition(), engine::Vec3(-4, 1, 0));
    EXPECT_EQ(object("Row/B").transform().localPosition(), engine::Vec3(0, 2, 0));
    EXPECT_EQ(object("Row/C").transform().localPosition(), engine::Vec3(4, 3, 0));
}

TEST_F(AmbienceTest, ParallaxHelperWithoutASpriteSaysSoAndMovesNothing) {
    engine::LogCapture log;
    load(R"({"objects": [{"name": "Row", "components": [{"type": "ParallaxHelper", "backObjects": ["A"]}]},
                         {"name": "A", "transform": {"position": [7, 1]}}]})");
    // Without a sprite there is no width to lay the row out by, so the component reports it and
    // the piece keeps its x of 7.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "the first back object has no sprite renderer"));
    EXPECT_EQ(object("A").transform().position(), engine::Vec3(7, 1, 0));
}

TEST_F(AmbienceTest, CameraDragMovesTheObjectWhileTheMouseIsHeldAwayFromThePress) {
    eng.start();
    started_ = true;
    eng->input().setScreenSize({1000, 500});
    load(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Slider", "transform": {"position": [1, 0]},
       "components": [{"type": "cameradrag", "minX": 0.5, "maxX": 3}]}]})");
    // The press point is the reference for the whole drag. In this first frame the mouse has not
    // left it, so the object stays at 1.
    eng->input().mousePress({500, 250});
    eng.frames(1);
    eng->input().mouseMove({600, 250}); // a tenth of the view
    eng.frames(3);
    // The mouse is 100 of 1000 pixels from the press, or 0.1, and each frame adds 0.1 x 2 = 0.2.
    // Three frames take x from 1 to 1.6 although the mouse itself stands still, so the movement
    // depends on the distance held and not on the last motion.
    EXPECT_NEAR(object("Slider").transform().position().x, 1.f + 3 * 0.1f * 2, 1e-4f);
    // A hundred more frames would add 20 units, far beyond maxX, so the final position shows the
    // limit at work.
    eng.frames(100);
    eng->input().mouseRelease({600, 250});
    eng.frames(1);
    EXPECT_FLOAT_EQ(object("Slider").transform().position().x, 3.f) << "clamped to maxX";
}

} // namespace
