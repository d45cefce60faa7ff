// Every shipped level and every goal sample played headless from its recorded solution,
// tests/levels/<scene>.input (the format of app/InputScript.h), to the success window. This is how
// we know each level can be won: a level without a solution fails here, and so does one whose
// solution no longer wins it. A numbered level is played as the highest open one, so winning it
// must also open the next.

#include "app/InputScript.h"

#include "engine/core/Engine.h"
#include "game/level/GameScript.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path solutionsDir() { return testing_support::shippedAssets().parent_path() / "tests" / "levels"; }

bool isLevel(const std::string& scene) {
    return !scene.empty() && std::all_of(scene.begin(), scene.end(), [](unsigned char c) { return std::isdigit(c); });
}
bool isGoalSample(const std::string& scene) { return scene.rfind("Goal", 0) == 0; }

/// The shipped scenes that must have a solution: the numbered levels and the goal samples.
std::vector<std::string> scenesToWin() {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(testing_support::shippedAssets() / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string scene = entry.path().stem().string();
        if (isLevel(scene) || isGoalSample(scene)) out.push_back(scene);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Frames a solution may take past its last action: the success countdown and the windows.
constexpr int kFramesAfterLastAction = 10 * 60;

class SolutionReplay : public testing_support::ShippedGameTest, public testing::WithParamInterface<std::string> {
protected:
    game::GameScript& level() { return *find("Main Camera").getComponent<game::GameScript>(); }
};

TEST_P(SolutionReplay, PlaysToTheSuccessWindow) {
    const std::string scene = GetParam();
    const fs::path file = solutionsDir() / (scene + ".input");
    ASSERT_TRUE(fs::exists(file)) << "scene \"" << scene << "\" has no recorded solution at " << file;
    std::string error;
    auto script = app::InputScript::load(file, &error);
    ASSERT_TRUE(script) << error;

    startEngine();
    const int number = isLevel(scene) ? std::stoi(scene) : 0;
    if (number) eng->prefs().setInt("level_activeCount_memory", number);
    loadScene(scene);
    if (HasFatalFailure()) return;

    const int last = script->actions().empty() ? 0 : script->actions().back().frame;
    int frame = 0;
    while (frame < last + kFramesAfterLastAction && !level().MissionSuccessfulDisplayed && !level().MissionFailedDisplayed) {
        script->apply(++frame, *eng);
        eng->frame(1.f / 60.f);
    }
    EXPECT_TRUE(level().MissionSuccessfulDisplayed) << scene << ": no success window by frame " << frame;
    EXPECT_FALSE(level().MissionFailedDisplayed) << scene << ": failed at frame " << frame;
    EXPECT_EQ(eng->scenes().activeSceneName(), scene);
    if (number) EXPECT_EQ(eng->prefs().getInt("level_activeCount_memory"), std::min(number + 1, 105)) << "the next level opened";
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, SolutionReplay, testing::ValuesIn(scenesToWin()),
                         [](const testing::TestParamInfo<std::string>& p) { return isLevel(p.param) ? "Level" + p.param : p.param; });

// The list above is taken when the test program is built; this one looks at the scenes as they are
// now, so a level added since still needs its solution, and a solution whose scene is gone is noticed.
TEST(Solutions, EveryLevelHasOneAndEveryOneHasItsScene) {
    const std::vector<std::string> scenes = scenesToWin();
    EXPECT_FALSE(std::none_of(scenes.begin(), scenes.end(), isLevel)) << "no numbered level found";
    for (const std::string& scene : scenes)
        EXPECT_TRUE(fs::exists(solutionsDir() / (scene + ".input"))) << "scene \"" << scene << "\" has no recorded solution";
    for (const auto& entry : fs::directory_iterator(solutionsDir()))
        EXPECT_TRUE(std::find(scenes.begin(), scenes.end(), entry.path().stem().string()) != scenes.end())
            << entry.path() << " is the solution of no shipped level or goal sample";
}

} // namespace
