/*
 * Plays the level's opening bar animation on a small JSON scene and checks when it counts as
 * finished, where the bars stand and whether the tap catcher is open. A test builds the scene
 * through start(), steps frames at 60 per second of game time, and reads state back through the
 * level script on the camera and the rectangles under the cinema window. Taps travel through the
 * real input, the catcher's Button and its StopCinemaEffect entry, so the wiring is tested
 * together with the timing. Expected times are game times counted from the scene load, which is
 * why start() has to come before any stepping.
 */
#include "LevelPartsFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/level/GameScript.h"
#include "game/level/cinema_UI_Anim_Controllable.h"

#include <memory>

using namespace level_test;

namespace {

// The intro window with its two bars (hold 2 s, slide 1 s) and the full-screen tap catcher.
std::string introScene(bool showIntro, bool barsSlide = true) {
    // A bar: its rectangle, then these components, then its final position (or nothing).
    const std::string bar = barsSlide ? R"(, "components": [{"type": "Image", "color": [0, 0, 0]},
        {"type": "cinema_UI_Anim_Controllable", "slideCurve": )" + std::string(kLinearCurve) +
                                            R"(, "time": 1, "waittime": 2, "finalPosition": )"
                                      : R"(, "components": [{"type": "Image", "color": [0, 0, 0]}, {"type": "Label", "text": )";
    // Both forms of the bar text stop just before their last value, so the code below appends
    // either a final position or a label text and then closes the braces. A change to one form
    // must leave that value open in the other as well.
    return R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera",
       "components": [{"type": "GameScript", "CinemaEffectWindow": "Canvas/CinemaWindow"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "CinemaWindow", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         "components": [{"type": "cinema_effect", "top": "Canvas/CinemaWindow/Top",
                         "bottom": "Canvas/CinemaWindow/Bottom", "showCinemaEffect": )" +
           std::string(showIntro ? "true" : "false") + R"(}],
         "children": [
           {"name": "Top", "rect": {"anchoredPosition": [0, 440], "sizeDelta": [1920, 200]})" + bar +
           (barsSlide ? "[0, 640]" : "\"top\"") + R"(}]},
           {"name": "Bottom", "rect": {"anchoredPosition": [0, -440], "sizeDelta": [1920, 200]})" + bar +
           (barsSlide ? "[0, -640]" : "\"bottom\"") + R"(}]},
           {"name": "CinemaWindowDisable", "active": false,
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Image", "color": [0, 0, 0, 0]},
                           {"type": "Button", "onClick": [{"target": "Main Camera", "op": "StopCinemaEffect"}]}]}]}]}]})";
}

class LevelIntroTest : public LevelPartsFixture {
protected:
    // The engine is started here rather than in load(), because the UI subsystem has to be added
    // between the engine start and the scene load. Setting started_ keeps load() from starting the
    // engine a second time.
    void start(bool showIntro = true, bool barsSlide = true) {
        eng.start();
        started_ = true;
        eng->addSubsystem(std::make_unique<engine::UiSystem>());
        load(introScene(showIntro, barsSlide));
    }
    game::GameScript& level() { return component<game::GameScript>("Main Camera"); }
    engine::Vec2 barPosition(const char* name) {
        return component<engine::RectTransform>(std::string("Canvas/CinemaWindow/") + name).anchoredPosition();
    }
    // The scene declares the catcher inactive, and object() falls back to a search that includes
    // inactive objects, so this can be asked while the catcher is closed too.
    bool catcherActive() { return object("Canvas/CinemaWindow/CinemaWindowDisable").activeSelf(); }
    // Gives the game time, not the time since the call. If completion never comes, the run ends
    // after 1000 frames, at more than 16 s, far outside every range expected here.
    double timeOfCompletion() {
        return runUntil([&] { return level().cinemaEffectCompleted; });
    }
    // A click in the middle of the screen, where only the tap catcher is.
    void tap() {
        const engine::Vec2 centre = eng->input().screenSize() * 0.5f;
        // Press and release each get a frame of their own, so one tap moves the game on by two
        // frames.
        eng->input().mousePress(centre);
        eng.frames(1);
        eng->input().mouseRelease(centre);
        eng.frames(1);
    }
};

TEST_F(LevelIntroTest, HoldsTwoSecondsSlidesOneAndCountsAsCompleteAfterTwoPointThree) {
    start();
    EXPECT_TRUE(catcherActive()) << "taps are caught while the bars hold";
    eng.frames(60);
    EXPECT_EQ(barPosition("Top"), engine::Vec2(0, 440)) << "still holding at 1 s";
    EXPECT_TRUE(catcherActive());

    const double completed = timeOfCompletion();
    // The 2 s hold plus 0.3 s; the tolerance of 0.04 s is a little over two frames. Completion
    // therefore falls inside the slide, not at its end, and the bars below are only checked to
    // have left their starting places.
    EXPECT_NEAR(completed, 2.3, 0.04);
    EXPECT_FALSE(catcherActive()) << "the slide has begun";
    EXPECT_GT(barPosition("Top").y, 440.f);
    EXPECT_LT(barPosition("Bottom").y, -440.f);

    // The slide ends 3 s after the start, and 60 frames from 2.3 s reach about 3.3 s, so the bars
    // must stand exactly on their final positions.
    eng.frames(60);
    EXPECT_EQ(barPosition("Top"), engine::Vec2(0, 640));
    EXPECT_EQ(barPosition("Bottom"), engine::Vec2(0, -640));
    EXPECT_FALSE(level().cinemaEffectCancelled);
}

TEST_F(LevelIntroTest, SlideFollowsItsCurveOnGameTime) {
    start();
    // The catcher closes when the slide begins, which gives a starting point that doesn't depend
    // on the exact frame in which the hold ends.
    runUntil([&] { return !catcherActive(); });
    eng.frames(30); // half of the 1 s slide
    // Halfway from 440 to 640 is 540. The bar covers 200 units in 60 frames, about 3.3 per frame,
    // so the tolerance of one and a half frames is 5 units.
    EXPECT_NEAR(barPosition("Top").y, 540.f, 200.f / 60.f * 1.5f);
    EXPECT_NEAR(barPosition("Bottom").y, -540.f, 200.f / 60.f * 1.5f);
}

TEST_F(LevelIntroTest, TapAtHalfASecondCutsTheHoldAndCompletesAboutPointThreeLater) {
    start();
    eng.frames(29);
    tap(); // pressed in frame 30, clicked in frame 31
    EXPECT_TRUE(level().cinemaEffectCancelled);
    EXPECT_FALSE(catcherActive());
    EXPECT_GT(barPosition("Top").y, 440.f) << "both bars slide at once";
    EXPECT_LT(barPosition("Bottom").y, -440.f);
    // The tap also zeroes the hold stored in the bar, so a later ShowItem() on it starts to slide
    // without waiting.
    EXPECT_EQ(component<game::cinema_UI_Anim_Controllable>("Canvas/CinemaWindow/Top").waittime, 0.f);
    // The click lands in frame 31, at about 0.52 s, and 0.3 s more gives about 0.82 s.
    EXPECT_NEAR(timeOfCompletion(), 0.8, 0.05);
}

TEST_F(LevelIntroTest, PauseDuringTheHoldKeepsTheBarsInPlace) {
    start();
    eng.frames(60);
    eng->clock().setTimeScale(0);
    eng.frames(180); // three real seconds of pause
    EXPECT_EQ(barPosition("Top"), engine::Vec2(0, 440));
    EXPECT_FALSE(level().cinemaEffectCompleted);
    EXPECT_TRUE(catcherActive());
    eng->clock().setTimeScale(1);
    // One second had passed before the pause, so 1.3 s of game time remain. Had the 3 s pause
    // counted, the result would be near 5.3 s.
    EXPECT_NEAR(timeOfCompletion(), 2.3, 0.04) << "game time stood still during the pause";
}

TEST_F(LevelIntroTest, LevelWithoutIntroHidesTheBarsAndCompletesAfterPointEight) {
    start(false);
    // These checks run before any frame, so the bars must already be hidden when the load returns.
    EXPECT_FALSE(component<engine::Image>("Canvas/CinemaWindow/Top").enabled());
    EXPECT_FALSE(component<engine::Image>("Canvas/CinemaWindow/Bottom").enabled());
    EXPECT_FALSE(catcherActive());
    EXPECT_NEAR(timeOfCompletion(), 0.8, 0.04);
    EXPECT_EQ(barPosition("Top"), engine::Vec2(0, 440)) << "the invisible bars stay in place";
}

TEST_F(LevelIntroTest, ShowItemAfterASkipSlidesAgainFromTheCoveringPositionWithoutAHold) {
    start();
    tap();
    // Well over the 60 frames of the slide that the tap started, so the bar rests at its end and
    // the next call has a finished slide to restart.
    eng.frames(90);
    ASSERT_EQ(barPosition("Top"), engine::Vec2(0, 640));

    component<game::cinema_UI_Anim_Controllable>("Canvas/CinemaWindow/Top").ShowItem();
    // Read before another frame runs: the call itself puts the bar back, and the tolerance of 5
    // units leaves room for a first step of the slide.
    EXPECT_NEAR(barPosition("Top").y, 440.f, 200.f / 60.f * 1.5f) << "back at the covering position, sliding";
    eng.frames(61);
    EXPECT_EQ(barPosition("Top"), engine::Vec2(0, 640));
}

TEST_F(LevelIntroTest, HideItemJumpsAwayAndClosesTheCatcherWithoutCompletingTheIntro) {
    start();
    eng.frames(10);
    // Called on the top bar alone and checked without a frame in between, so both the jump and the
    // closing of the catcher have to happen inside the call.
    component<game::cinema_UI_Anim_Controllable>("Canvas/CinemaWindow/Top").HideItem();
    EXPECT_EQ(barPosition("Top"), engine::Vec2(0, 640));
    EXPECT_FALSE(catcherActive());
    eng.frames(5);
    EXPECT_FALSE(level().cinemaEffectCompleted);
}

TEST_F(LevelIntroTest, ZeroSlideTimeEndsInOneStepEvenWhilePaused) {
    start();
    auto& top = component<game::cinema_UI_Anim_Controllable>("Canvas/CinemaWindow/Top");
    top.time = 0;
    top.waittime = 0;
    // Together with the zero hold, this is the state a tap leaves behind, so nothing remains to
    // wait for.
    level().cinemaEffectCancelled = true;
    eng->clock().setTimeScale(0);
    // Game time stands still and no frame follows, so the bar can only reach 640 if the call
    // finishes the slide itself.
    top.ShowItem();
    EXPECT_EQ(barPosition("Top"), engine::Vec2(0, 640));
}

TEST_F(LevelIntroTest, AnIntroWithoutUsableBarsSaysSoAndTheLevelStillBegins) {
    // Opened before the load, because the error is looked for straight after start(), with no
    // frame run in between.
    engine::LogCapture log;
    start(true, false);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no bar with a cinema_UI_Anim_Controllable"));
    EXPECT_FALSE(catcherActive());
    // The same 0.8 s as in a level without an intro, not the 2.3 s of one whose bars hold and
    // slide.
    EXPECT_NEAR(timeOfCompletion(), 0.8, 0.04);
}

} // namespace
