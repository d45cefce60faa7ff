// The end of the game as a player meets it: level 105 won by its recorded solution, the success
// window's "next" opens no further scene but the credits, over the level and in place of its
// controls; they roll up through their viewport for as long as they are left open, and each of
// their two buttons leaves for its own scene.

#include "app/InputScript.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/CreditsScroll.h"
#include "game/level/GameScript.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CreditsExit {
    const char* button;
    const char* scene;
};
void PrintTo(const CreditsExit& e, std::ostream* out) { *out << e.button << " to " << e.scene; }

class LastLevelCredits : public testing_support::ShippedGameTest, public testing::WithParamInterface<CreditsExit> {
protected:
    game::GameScript& level() { return *find("Main Camera").getComponent<game::GameScript>(); }
    void click(const std::string& path) { find(path).getComponent<engine::Button>()->onClick.invoke(); }
    engine::RectTransform& creditsText() {
        return *find("Canvas/CreditsWindow/CreditsViewport/CreditsText").getComponent<engine::RectTransform>();
    }
    template <class F> bool runUntil(F&& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    /// Plays level 105, the highest open level, by its solution until its success window stands.
    void winTheLastLevel() {
        startEngine();
        eng->prefs().setInt("level_activeCount_memory", 105);
        loadScene("105");
        if (HasFatalFailure()) return;
        std::string error;
        const auto script = app::InputScript::load(testing_support::shippedAssets().parent_path() / "tests" / "levels" / "105.input", &error);
        ASSERT_TRUE(script) << error;
        int frame = 0;
        const int last = script->actions().back().frame + 600;
        while (frame < last && !level().MissionSuccessfulDisplayed && !level().MissionFailedDisplayed) {
            script->apply(++frame, *eng);
            frames(1);
        }
        ASSERT_TRUE(level().MissionSuccessfulDisplayed) << "level 105 is won by its solution";
        ASSERT_TRUE(runUntil([&] {
            return find("Canvas/MissionSuccessfulWindow/next").getComponent<game::UI_Anim_ControllableDoubleGrow>()->DoneAnim;
        }, 300));
    }
};

TEST_P(LastLevelCredits, NextAfterTheLastLevelRollsTheCreditsAndTheirButtonLeaves) {
    winTheLastLevel();
    if (HasFatalFailure()) return;
    click("Canvas/MissionSuccessfulWindow/next");
    frames(2);
    EXPECT_TRUE(level().creditswindowsdisplayed);
    EXPECT_TRUE(find("Canvas/CreditsWindow").activeSelf());
    EXPECT_FALSE(level().startingNewScene) << "no scene comes after the last level";
    EXPECT_EQ(eng->scenes().activeSceneName(), "105");

    // The success window has slid out and the controls stay away, however long the credits run.
    frames(120);
    EXPECT_FALSE(find("Canvas/MissionSuccessfulWindow/next").activeSelf());
    EXPECT_FALSE(find("Canvas/ControlsWindow").activeSelf());
    EXPECT_FALSE(level().MissionSuccessfulDisplayed);

    // They roll up at their speed, on game time that runs.
    const float speed = find("Canvas/CreditsWindow").getComponent<game::CreditsScroll>()->scrollSpeed;
    const float before = creditsText().anchoredPosition().y;
    frames(60);
    EXPECT_NEAR(creditsText().anchoredPosition().y, before + speed, 1.5f);

    click(std::string("Canvas/CreditsWindow/") + GetParam().button);
    EXPECT_TRUE(runUntil([&] { return eng->scenes().activeSceneName() == GetParam().scene; }, 400))
        << GetParam().button << " leads to " << GetParam().scene;
}

INSTANTIATE_TEST_SUITE_P(Buttons, LastLevelCredits,
                         testing::Values(CreditsExit{"MainMenuButton", "Title"}, CreditsExit{"WorldMapButton", "Map"}),
                         [](const testing::TestParamInfo<CreditsExit>& info) { return std::string(info.param.button); });

} // namespace
