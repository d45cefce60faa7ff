// The tool samples as shipped, headless, watched while their recorded solutions play: the
// jackhammer cracks the stone before it crumbles, the tunnel rock holds back an excavator whose
// drill is off, the screw's dust shows while it grinds the rock away, and the harbour's wreck
// sinks once the rocks it is caught on are smashed.

#include "app/InputScript.h"

#include "engine/Engine.h"
#include "game/level/GameScript.h"
#include "game/props/Stonecrack.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PropGoals : public testing_support::ShippedGameTest {
protected:
    void start(const std::string& scene, bool withSolution = true) {
        startEngine();
        loadScene(scene);
        if (HasFatalFailure()) return;
        if (!withSolution) return;
        std::string error;
        auto parsed = app::InputScript::load(testing_support::shippedAssets().parent_path() / "tests" / "levels" / (scene + ".input"), &error);
        ASSERT_TRUE(parsed) << error;
        solution = *parsed;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            solution.apply(++frame, *eng);
            eng->frame(1.f / 60.f);
        }
    }
    template <class F> bool runUntil(F&& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    bool exists(const std::string& path) { return eng->world().find(path) != nullptr; }
    bool won() { return find("Main Camera").getComponent<game::GameScript>()->MissionSuccessfulDisplayed; }

    app::InputScript solution;
    int frame = 0;
};

TEST_F(PropGoals, TheJackhammerCracksTheStoneThreeTimesBeforeItCrumbles) {
    start("GoalJackhammer");
    auto& stone = *find("Stone").getComponent<game::Stonecrack>();
    ASSERT_TRUE(runUntil([&] { return stone.crackCount == 3; }, 2000));
    EXPECT_EQ(stone.jackhammerCount, 3 * game::Stonecrack::hitsPerCrack);
    EXPECT_TRUE(runUntil([&] { return !exists("Stone"); }, 600)) << "the fourth dozen crumbles it";
    EXPECT_TRUE(runUntil([&] { return won(); }, 600));
}

TEST_F(PropGoals, TheTunnelRockHoldsBackAnExcavatorWhoseDrillIsOff) {
    start("GoalTunnel", false);
    std::string error;
    // The solution's drive to the flag, without switching the drill on first.
    auto parsed = app::InputScript::parse("160 touch-begin 0 213 80\n900 touch-end 0 213 80\n", "drill off", &error);
    ASSERT_TRUE(parsed) << error;
    solution = *parsed;
    frames(1000);
    EXPECT_LT(find("DrillExcavator/Body").transform().position().x, find("TunnelRock").transform().position().x);
    EXPECT_FALSE(won());
}

TEST_F(PropGoals, TheScrewsDustShowsWhileItGrindsTheRockAway) {
    start("GoalCrush");
    engine::GameObject& dust = find("ScrewExcavator/Drill/SmokeHolder");
    ASSERT_TRUE(runUntil([&] { return dust.activeSelf(); }, 600));
    EXPECT_TRUE(exists("CrushRock"));
    ASSERT_TRUE(runUntil([&] { return !exists("CrushRock"); }, 1200));
    EXPECT_FALSE(dust.activeSelf()) << "the dust goes with the rock";
    EXPECT_TRUE(runUntil([&] { return won(); }, 600));
}

TEST_F(PropGoals, TheWreckSinksOnceBothRocksItIsCaughtOnAreSmashed) {
    start("DriveHarbour", false);
    frames(30);
    const float afloat = find("Wreck").transform().position().y;
    // Three cracks, then the crumble, for each rock, as the wrecking ball's strikes would.
    for (const char* rock : {"Wreck/Moorings/BowRock", "Wreck/Moorings/KeelRock"})
        for (int strike = 0; strike < 4; ++strike) find(rock).getComponent<game::Stonecrack>()->ActivateRandomCrackOrDestroy();
    frames(60); // the crumbling dust plays out
    EXPECT_FALSE(exists("Wreck/Moorings/BowRock"));
    EXPECT_FALSE(exists("Wreck/Moorings/KeelRock"));
    frames(60);
    EXPECT_LT(find("Wreck").transform().position().y, afloat - 1) << "it sinks";
}

} // namespace
