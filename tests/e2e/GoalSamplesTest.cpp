// The goal samples and level "1" as shipped, headless, played by their recorded solutions and
// watched on the way: the countdown over the finish flag, the outlines that turn green under
// their objects and the goal text after them, the barrels lying in the pit and the train's clock,
// which ends the level when the train stays where it is, and the monster that falls to the missile
// truck's missiles before the truck drives past it.

#include "app/InputScript.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/Enemy_Sight.h"
#include "game/level/GameScript.h"
#include "game/missions/LevelObjects.h"
#include "game/missions/TypeWriter.h"
#include "game/missions/VehicleFillDetector.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class GoalSamples : public testing_support::ShippedGameTest {
protected:
    void start(const std::string& scene) {
        startEngine();
        eng->prefs().setInt("level_activeCount_memory", 1);
        loadScene(scene);
        if (HasFatalFailure()) return;
        std::string error;
        auto parsed = app::InputScript::load(testing_support::shippedAssets().parent_path() / "tests" / "levels" / (scene + ".input"), &error);
        ASSERT_TRUE(parsed) << error;
        solution = *parsed;
    }
    /// Plays the recorded solution on from where it is.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (playSolution) solution.apply(frame + 1, *eng);
            ++frame;
            eng->frame(1.f / 60.f);
        }
    }
    template <class F> bool runUntil(F&& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    game::GameScript& level() { return *find("Main Camera").getComponent<game::GameScript>(); }
    std::string countdownDigit() { return find("Canvas/CountDownTimer/Countdown").getComponent<engine::Label>()->text; }
    engine::Color colour(const std::string& path) { return find(path).getComponent<engine::SpriteRenderer>()->color; }

    app::InputScript solution;
    bool playSolution = true;
    int frame = 0;
};

TEST_F(GoalSamples, Level1CountsDownOverTheFinishFlagAndOpensLevel2) {
    start("1");
    auto& detector = *find("Excavator/Body/VehicleDetector").getComponent<game::VehicleFillDetector>();
    frames(1);
    EXPECT_FALSE(find("Canvas/ControlsWindow/Time").activeSelf()) << "no clock without a time limit";
    ASSERT_TRUE(runUntil([&] { return detector.moved; }, 1200)) << "the excavator reached the flag";
    // The digits as the countdown shows them, each once, then the success window.
    std::vector<std::string> digits;
    ASSERT_TRUE(runUntil([&] {
        if (find("Canvas/CountDownTimer").activeSelf() && (digits.empty() || digits.back() != countdownDigit()))
            digits.push_back(countdownDigit());
        return level().MissionSuccessfulDisplayed;
    }, 600));
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_TRUE(detector.moved) << "it stayed at the flag";
    EXPECT_EQ(eng->prefs().getInt("level_activeCount_memory"), 2);
}

TEST_F(GoalSamples, ArrangeOutlinesTurnGreenOnceCoveredThenTheGoalTextAsksForTheParking) {
    start("GoalArrange");
    auto& crate = *find("Crate").getComponent<game::LevelObjects>();
    auto& barrel = *find("Barrel").getComponent<game::LevelObjects>();
    const engine::Color white = colour("CrateOutline");
    EXPECT_EQ(white.r, 1.f);
    // On the way the crate has not reached its outline yet.
    frames(200);
    EXPECT_FALSE(crate.arranged);
    EXPECT_EQ(colour("CrateOutline").g, white.g);
    ASSERT_TRUE(runUntil([&] { return crate.arranged && barrel.arranged; }, 400));
    for (const char* outline : {"CrateOutline", "BarrelOutline"}) {
        EXPECT_NEAR(colour(outline).r, 0, 1e-6) << outline << " is green";
        EXPECT_NEAR(colour(outline).g, 0.9137255f, 1e-6) << outline;
    }
    // The first goal's text follows the intro text; the last goal (parking) has none.
    auto& text = *find("Canvas/MissionWindow/MissionText").getComponent<game::TypeWriter>();
    ASSERT_TRUE(runUntil([&] { return text.missionText == "Both are in place! Now park at the flag."; }, 600));
    EXPECT_FALSE(level().MissionSuccessfulDisplayed);
    ASSERT_TRUE(runUntil([&] { return level().MissionSuccessfulDisplayed; }, 600));
    EXPECT_TRUE(crate.arranged && barrel.arranged) << "backing away left them in place";
    EXPECT_TRUE(find("Excavator/Body/VehicleDetector").getComponent<game::VehicleFillDetector>()->moved);
}

TEST_F(GoalSamples, CarriedBarrelsLieInThePitZone) {
    start("GoalCarry");
    auto& a = *find("BarrelA").getComponent<game::LevelObjects>();
    auto& b = *find("BarrelB").getComponent<game::LevelObjects>();
    frames(200);
    EXPECT_FALSE(a.moved || b.moved) << "still on the ground before the pit";
    ASSERT_TRUE(runUntil([&] { return level().MissionSuccessfulDisplayed; }, 900));
    EXPECT_TRUE(a.moved && b.moved);
    EXPECT_LT(find("BarrelA").transform().position().y, -2.5f) << "down in the pit";
}

TEST_F(GoalSamples, TheTrainThatStaysPutRunsOutOfTime) {
    start("GoalTimed");
    playSolution = false;
    frames(1);
    EXPECT_TRUE(find("Canvas/ControlsWindow/Time").activeSelf()) << "the clock shows in a level with a time limit";
    EXPECT_EQ(find("Canvas/ControlsWindow/Time").getComponent<engine::Label>()->text, "00:29");
    // The last tick before the end shows 00:01, 28 s in; the failed window follows a real second later.
    ASSERT_TRUE(runUntil([&] { return level().missionEnd; }, 30 * 60));
    EXPECT_NEAR(eng->clock().time(), 28, 0.05);
    EXPECT_EQ(find("Canvas/ControlsWindow/Time").getComponent<engine::Label>()->text, "00:01");
    ASSERT_TRUE(runUntil([&] { return level().MissionFailedDisplayed; }, 120));
    EXPECT_NEAR(eng->clock().time(), 29, 0.05);
    EXPECT_FALSE(level().MissionSuccessfulDisplayed);
}

TEST_F(GoalSamples, AMissileTruckDestroysTheMonsterBarringTheRoadAndDrivesOnToTheFlag) {
    start("GoalEnemy");
    auto& enemy = *find("WalkingEnemy/Enemy").getComponent<game::Enemy>();
    ASSERT_EQ(enemy.health, 3);
    ASSERT_TRUE(runUntil([&] { return enemy.health < 3; }, 600)) << "the first missile reaches it";
    EXPECT_TRUE(find("WalkingEnemy/Enemy/Sight").getComponent<game::Enemy_Sight>()->insight)
        << "it stands at the end of its beat watching the truck";
    ASSERT_TRUE(runUntil([&] { return enemy.died; }, 300));
    EXPECT_LT(find("MissileTruck/Body").transform().position().x, 12) << "it fell before the truck drove on";
    EXPECT_FALSE(enemy.mainCollider);
    EXPECT_FALSE(find("WalkingEnemy/Enemy/Attack").activeSelf());
    ASSERT_TRUE(runUntil([&] { return level().MissionSuccessfulDisplayed; }, 900));
    EXPECT_FALSE(level().missionEnd) << "the truck came through whole";
}

} // namespace
