// Level "1" as shipped, played headless frame by frame: the letterbox intro, the mission text,
// the camera following the excavator driven by its right arrow, pause and resume by the back key
// with the arrow held, the success window (opened by a call here; tests/levels/1.input wins the
// level by driving), restart by the window's button, and next level.

#include "app/RunOptions.h"
#include "app/Subsystems.h"

#include "engine/audio/Audio.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameScript.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class Level1Run : public testing_support::ShippedGameTest {
protected:
    void SetUp() override {
        startEngine();
        eng->prefs().setInt("level_activeCount_memory", 1);
        loadScene("1");
    }
    /// Runs frames until `done` (at most `limit`); false when it never held.
    template <class F> bool runUntil(F&& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
    game::GameScript& level() { return *find("Main Camera").getComponent<game::GameScript>(); }
    engine::Vec2 anchored(const std::string& path) { return find(path).getComponent<engine::RectTransform>()->anchoredPosition(); }
    void pressBack() {
        eng->input().keyPress(engine::Key::Escape);
        frames(1);
    }
    void click(const std::string& path) { find(path).getComponent<engine::Button>()->onClick.invoke(); }
    /// Screen centre of the controls window's right arrow.
    engine::Vec2 rightArrow() {
        auto c = find("Canvas/ControlsWindow/RightLeftGroup/RightButton").getComponent<engine::RectTransform>()->worldCorners();
        return (c[0] + c[2]) * 0.5f;
    }
    /// Opens the success window and lets its parts grow in.
    void win() {
        level().createSuccessfulWindow();
        ASSERT_TRUE(runUntil([&] {
            return find("Canvas/MissionSuccessfulWindow/next").getComponent<game::UI_Anim_ControllableDoubleGrow>()->DoneAnim;
        }));
    }
    /// Runs until the level controller of this moment has been replaced.
    bool switched() {
        engine::Ref<game::GameScript> old(&level());
        return runUntil([&] { return !old; }, 120);
    }

};

TEST_F(Level1Run, IntroPauseSuccessRestartAndNextLevel) {
    // The intro: the bars hold two seconds (the tap catcher up), then slide away.
    frames(60);
    EXPECT_FALSE(level().cinemaEffectCompleted);
    EXPECT_TRUE(find("Canvas/CinemaWindow/CinemaWindowDisable").activeSelf());
    EXPECT_EQ(anchored("Canvas/CinemaWindow/Top"), (engine::Vec2{0, 0}));
    ASSERT_TRUE(runUntil([&] { return level().cinemaEffectCompleted; }));
    EXPECT_NEAR(eng->clock().time(), 2.3, 0.05);
    EXPECT_FALSE(find("Canvas/CinemaWindow/CinemaWindowDisable").activeSelf());
    frames(60);
    EXPECT_NEAR(anchored("Canvas/CinemaWindow/Top").y, 180, 1e-3);

    // The intro text is up; the player holds the right arrow and the camera goes after the excavator.
    EXPECT_TRUE(level().MissionDisplayed);
    const float cameraX = find("Main Camera").transform().position().x;
    const float bodyX = find("Excavator/Body").transform().position().x;
    eng->input().touchBegin(0, rightArrow());
    frames(180);
    EXPECT_GT(find("Excavator/Body").transform().position().x, bodyX + 5.f) << "drove right";
    EXPECT_GT(find("Main Camera").transform().position().x, cameraX + 1.f);

    // Pause by the back key: the game stands still while the window slides in on real time.
    pressBack();
    ASSERT_TRUE(level().Paused);
    EXPECT_EQ(eng->clock().timeScale(), 0);
    EXPECT_TRUE(engine::Audio::paused());
    const double gameTime = eng->clock().time();
    const engine::Vec3 excavator = find("Excavator/Body").transform().position();
    frames(60);
    EXPECT_EQ(eng->clock().time(), gameTime);
    EXPECT_EQ(find("Excavator/Body").transform().position(), excavator) << "the held arrow moves nothing while paused";
    EXPECT_NEAR(anchored("Canvas/PausedWindow/batch1").y, 110, 1e-3);
    EXPECT_TRUE(find("Canvas/PausedWindow/batch2/SkipLevelButton").activeSelf()) << "level 1 is the highest open";
    pressBack();
    EXPECT_FALSE(level().Paused);
    EXPECT_EQ(eng->clock().timeScale(), 1);
    EXPECT_TRUE(find("Canvas/ControlsWindow").activeSelf());
    eng->input().touchEnd(0, rightArrow());
    frames(1);

    // The success window opens level 2 and refuses the pause.
    win();
    EXPECT_EQ(eng->prefs().getInt("level_activeCount_memory"), 2);
    pressBack();
    EXPECT_FALSE(level().Paused);

    // Restart through the window's button: the level starts again from the beginning.
    const int plays = eng->prefs().getInt("GamePlayCount");
    click("Canvas/MissionSuccessfulWindow/restart");
    ASSERT_TRUE(switched());
    EXPECT_EQ(eng->scenes().activeSceneName(), "1");
    EXPECT_EQ(eng->prefs().getInt("GamePlayCount"), plays + 1);
    EXPECT_FALSE(level().MissionSuccessfulDisplayed);
    EXPECT_FALSE(level().cinemaEffectCompleted) << "the intro plays again";
    EXPECT_FALSE(engine::Audio::paused());
    EXPECT_FALSE(find("Canvas/PausedWindow/batch2/SkipLevelButton").activeSelf()) << "level 1 is no longer the highest open";

    // Next level: level 2, or while it is not built yet the clear error, and level 1 plays on.
    win();
    engine::LogCapture log;
    click("Canvas/MissionSuccessfulWindow/next");
    if (eng->scenes().sceneExists("2")) {
        ASSERT_TRUE(switched());
        EXPECT_EQ(eng->scenes().activeSceneName(), "2");
    } else {
        frames(60);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "scene \"2\" not found"));
        EXPECT_EQ(eng->scenes().activeSceneName(), "1");
        EXPECT_FALSE(level().startingNewScene);
        EXPECT_FALSE(engine::Audio::paused());
    }
}

} // namespace
