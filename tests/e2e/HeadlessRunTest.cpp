/*
 * Calls the headless runner in-process and checks its return code together with what it prints,
 * logs or leaves on disk. Each test gives it a fresh temporary directory, deleted as the test's
 * last step. The first test plays a shipped scene, while the others write small scenes of their
 * own and point the runner at them.
 */
#include "app/HeadlessRunner.h"

#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

TEST(HeadlessRun, ShippedSampleSceneRuns) {
    auto data = testing_support::uniqueTempDir("headless");
    app::RunOptions o;
    o.scene = "Sample";
    o.frames = 120;
    o.assetsDir = testing_support::shippedAssets();
    o.dataDir = data;
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::runHeadless(o), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("loaded scene 'Sample'"), std::string::npos) << out;
    // 120 frames at 60 a second make 120 / 60 = 2.00 s of game time, however long the run really
    // took.
    EXPECT_NE(out.find("ran 120 frames: game time 2.00 s"), std::string::npos) << out;
    std::filesystem::remove_all(data);
}

TEST(HeadlessRun, BrokenSceneFailsWithTheClearErrorAndNonZeroExit) {
    auto dir = testing_support::uniqueTempDir("broken");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the runner reads it.
    std::ofstream(dir / "scenes" / "Broken.json") << R"({"objects": [{"name": "A", "layer": "Nowhere"}]})";
    std::ofstream(dir / "input.txt") << "1 key escape\n";
    app::RunOptions o;
    o.scene = "Broken";
    o.frames = 10;
    o.assetsDir = dir;
    o.dataDir = dir;
    o.inputScript = dir / "input.txt";
    engine::LogCapture log;
    EXPECT_EQ(app::runHeadless(o), 1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Broken.json: A: unknown layer \"Nowhere\""));

    std::ofstream(dir / "input.txt") << "1 wiggle\n";
    // The scene is still the broken one, yet the code is 2 and not 1: a bad script decides the
    // result first.
    EXPECT_EQ(app::runHeadless(o), 2) << "a bad input script is its own error";
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRun, PreferencesLandInTheDataDirectory) {
    auto dir = testing_support::uniqueTempDir("prefs");
    std::ofstream(dir / "scenes" / "Empty.json") << R"({"objects": []})";
    {
        engine::EngineConfig c;
        c.assetsDir = dir;
        c.prefsFile = dir / "data" / "prefs.json";
        engine::Engine e(c);
        e.prefs().setInt("level_activeCount_memory", 7);
    } // saved at exit
    app::RunOptions o;
    o.scene = "Empty";
    o.assetsDir = dir;
    o.dataDir = dir / "data";
    EXPECT_EQ(app::runHeadless(o), 0);
    engine::PrefStore reread(dir / "data" / "prefs.json");
    EXPECT_EQ(reread.getInt("level_activeCount_memory"), 7);
    std::filesystem::remove_all(dir);
}

} // namespace
