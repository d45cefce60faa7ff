// The show and hide tweens: real time while paused, delays, curves and their clamping, what a hide
// stops and what it leaves running, and the two-phase grow.

#include "support/TestEngine.h"

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/GameTypes.h"
#include "game/uianim/LevelButtonGrow.h"
#include "game/uianim/UI_Anim.h"
#include "game/uianim/UI_Anim_Controllable.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "game/uianim/UI_Anim_ControllableGrow.h"
#include "game/uianim/UI_Anim_ControllableGrowSiren.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Vec2;
using engine::Vec3;
using Json = nlohmann::json;

constexpr float kFrame = 0.1f; // frames of a tenth of a second keep the arithmetic readable
// Each key holds a time, a value and two slopes. With every slope at 1 the eased value equals the
// elapsed fraction, so a show's expected position is -500 + 500 * elapsed / duration.
const Json kLinear = Json::parse("[[0, 0, 1, 1], [1, 1, 1, 1]]");

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        engine::registerUiTypes();
        game::registerGameTypes();
        eng.start();
    }
    /// A scene with one canvas element "Canvas/Part" at anchored (0, -500), scale (0, 0, 0),
    /// carrying `tween`, and a plain object "Siren" at scale 0 carrying `plain` when given.
    void load(Json tween, Json plain = nullptr) {
        Json part = {{"name", "Part"},
                     {"rect", {{"anchoredPosition", {0, -500}}}},
                     {"transform", {{"scale", {0, 0, 0}}}},
                     {"components", {tween}}};
        Json objects = {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {part}}}};
        if (!plain.is_null())
            objects.push_back({{"name", "Siren"}, {"transform", {{"scale", {0, 0, 0}}}}, {"components", {plain}}});
        eng.write("scenes/t.json", Json{{"objects", objects}}.dump());
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("t", &error)) << error;
    }
    engine::GameObject& part() { return *eng->world().find("Canvas/Part"); }
    Vec2 position() { return part().getComponent<engine::RectTransform>()->anchoredPosition(); }
    Vec3 scale(const char* path = "Canvas/Part") { return eng->world().find(path)->transform().localScale(); }
    template <class T> T& tween(const char* path = "Canvas/Part") { return *eng->world().find(path)->getComponent<T>(); }
    void frames(int n) { eng.frames(n, kFrame); }

    static Json slide(float time, float wait, float back, Json curve = kLinear) {
        return {{"type", "UI_Anim_Controllable"}, {"slideCurve", curve}, {"finalPosition", {0, 0}},
                {"time", time}, {"waittime", wait}, {"returntime", back}};
    }
    static Json grow(const char* type, float time, float wait) {
        Json j = {{"type", type}, {"slideCurve", kLinear}, {"time", time}, {"waittime", wait}};
        // The two-phase tween spells its keys with capitals and needs a scale to pass through, so
        // it goes from 0 up to 2 and back to 1. The other types go straight from 0 to 1.
        if (std::string(type) == "UI_Anim_ControllableDoubleGrow") {
            j["IntermediateScale"] = {2, 2, 2};
            j["FinalScale"] = {1, 1, 1};
        } else {
            j["finalScale"] = {1, 1, 1};
        }
        return j;
    }

    testing_support::TestEngine eng{"tween"};
};

TEST_F(TweenTest, ASlideRunsOnRealTimeWhilePausedAfterItsDelay) {
    load(slide(1, 0.5f, 1));
    // With the time scale at 0 only real time can move the part. The 0.5 s wait fills five frames,
    // and the fifth also makes the first step: a tenth of 500 units, from -500 to -450.
    eng->clock().setTimeScale(0);
    tween<game::UI_Anim_Controllable>().ShowItem();
    frames(4);
    EXPECT_EQ(position(), (Vec2{0, -500})) << "still waiting";
    frames(1);
    EXPECT_NEAR(position().y, -450, 1e-3) << "first step in the frame the wait ends";
    frames(4);
    EXPECT_NEAR(position().y, -250, 1e-3);
    frames(6);
    EXPECT_NEAR(position().y, 0, 1e-3);

    tween<game::UI_Anim_Controllable>().HideItem();
    EXPECT_NEAR(position().y, -50, 1e-3) << "a hide steps at once, inside the call";
    frames(10);
    EXPECT_NEAR(position().y, -500, 1e-3);
}

TEST_F(TweenTest, AHideDuringAShowLeavesBothWritingUntilEachEnds) {
    load(slide(1, 0, 0.4f));
    auto& t = tween<game::UI_Anim_Controllable>();
    // The show needs about ten frames and the hide about four, so the hide ends first although it
    // starts later. Neither stops the other, and the one still running decides where the part
    // comes to rest.
    t.ShowItem();
    frames(3);
    t.HideItem(); // jumps to the hide's start near the shown position
    frames(4);    // the hide has ended at the hidden position; the show goes on
    frames(1);
    EXPECT_GT(position().y, -500);
    frames(10);
    EXPECT_NEAR(position().y, 0, 1e-3) << "the show wrote last";
}

TEST_F(TweenTest, TheCurveIsClampedAndItsEndValueHolds) {
    // The keys end at 0.9, which gives -500 + 0.9 * 500 = -50. Twenty frames are twice the
    // duration, so the last value must also outlive the end of the slide.
    load(slide(1, 0, 1, Json::parse("[[0, 0, 0.9, 0.9], [1, 0.9, 0.9, 0.9]]")));
    tween<game::UI_Anim_Controllable>().ShowItem();
    frames(20);
    EXPECT_NEAR(position().y, -50, 1e-3) << "a curve that ends at 0.9 stops short";

    // The middle key reaches 1.2, which unclamped would put the part at -500 + 1.2 * 500 = 100.
    // That peak comes mid-slide, so the loop samples after every frame and not just at the end.
    load(slide(1, 0, 1, Json::parse("[[0, 0, 0, 0], [0.5, 1.2, 0, 0], [1, 1, 0, 0]]")));
    tween<game::UI_Anim_Controllable>().ShowItem();
    float highest = -500;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        highest = std::max(highest, position().y);
    }
    EXPECT_LE(highest, 0) << "an overshoot never carries it past the shown position";
    EXPECT_NEAR(position().y, 0, 1e-3);
}

TEST_F(TweenTest, AZeroDurationIsASingleStep) {
    // No frame is run in this test: with duration and delay both zero, each move has to be
    // complete when its call returns, even with game time stopped.
    load(slide(0, 0, 0));
    eng->clock().setTimeScale(0);
    tween<game::UI_Anim_Controllable>().ShowItem();
    EXPECT_NEAR(position().y, 0, 1e-3);
    tween<game::UI_Anim_Controllable>().HideItem();
    EXPECT_NEAR(position().y, -500, 1e-3);
}

TEST_F(TweenTest, TheSceneStartSlideRunsOnGameTimeAndWaitsBeforeItsReturn) {
    Json anim = {{"type", "UI_Anim"}, {"slideCurve", kLinear}, {"finalPosition", {0, 0}},
                 {"time", 1}, {"waittime", 1}, {"returntoinitial", true}, {"returntime", 3}};
    load(anim);
    eng->clock().setTimeScale(0);
    // This type needs no ShowItem() call, as it starts with the scene. Thirty paused frames are 3
    // s of real time, longer than its wait and show together, so a slide on real time would have
    // moved the part.
    frames(30);
    EXPECT_EQ(position(), (Vec2{0, -500})) << "stands still while paused";
    eng->clock().setTimeScale(1);
    frames(10); // the wait
    frames(10); // the show
    frames(1);
    EXPECT_NEAR(position().y, 0, 1e-3);
    // The return time counts from the start of the show: 1 s of wait plus 3 s makes 40 frames.
    // Ten, ten, one and eighteen make 39, so the part still rests here and moves in the next
    // frame.
    frames(18); // two game seconds between the show's end and the return
    EXPECT_NEAR(position().y, 0, 1e-3);
    frames(1);
    EXPECT_LT(position().y, 0);
    frames(10);
    EXPECT_NEAR(position().y, -500, 1e-3);
}

TEST_F(TweenTest, GrowHiddenDuringItsDelayNeverStarts) {
    load(grow("UI_Anim_ControllableGrow", 0.5f, 0.5f));
    auto& g = tween<game::UI_Anim_ControllableGrow>();
    g.ShowItem();
    // Two frames are 0.2 s of a 0.5 s delay. The twenty frames after the hide outlast delay and
    // growth, 1 s in all, so a start that was still pending would be seen.
    frames(2);
    g.HideItem();
    frames(20);
    EXPECT_EQ(scale(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(g.DoneAnim);
}

TEST_F(TweenTest, GrowHideStopsOnlyTheLatestShow) {
    load(grow("UI_Anim_ControllableGrow", 1, 0));
    auto& g = tween<game::UI_Anim_ControllableGrow>();
    g.ShowItem();
    frames(2);
    g.ShowItem();
    // The hide stops the second grow and snaps the scale to 0, but the first grow is out of its
    // reach and writes the scale again in the frames that follow.
    g.HideItem();
    EXPECT_EQ(scale(), (Vec3{0, 0, 0}));
    frames(20);
    EXPECT_EQ(scale(), (Vec3{1, 1, 1})) << "the first grow finished";
    EXPECT_TRUE(g.DoneAnim);
}

TEST_F(TweenTest, DoubleGrowPassesItsIntermediateScaleAndHideStopsBothPhases) {
    load(grow("UI_Anim_ControllableDoubleGrow", 0.5f, 0));
    auto& g = tween<game::UI_Anim_ControllableDoubleGrow>();
    eng->clock().setTimeScale(0);
    g.ShowItem();
    // Five frames of 0.1 s fill the first phase of 0.5 s. The second phase needs as long again,
    // and DoneAnim is set only when that one ends.
    frames(5);
    EXPECT_NEAR(scale().x, 2, 1e-4) << "phase 1 ends at the intermediate scale";
    EXPECT_FALSE(g.DoneAnim);
    frames(6);
    EXPECT_NEAR(scale().x, 1, 1e-4);
    EXPECT_TRUE(g.DoneAnim);

    g.ShowItem();
    EXPECT_TRUE(g.DoneAnim) << "a new show does not clear it";
    frames(7); // into phase 2
    g.HideItem();
    frames(20);
    EXPECT_EQ(scale(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(g.DoneAnim);
}

TEST_F(TweenTest, SirenAndLevelButtonHiddenMidGrowSnapThenGrowOn) {
    load(grow("LevelButtonGrow", 1, 0), grow("UI_Anim_ControllableGrowSiren", 1, 0));
    for (const char* path : {"Canvas/Part", "Siren"}) {
        auto& g = tween<game::UI_Anim_ControllableGrowSiren>(path);
        g.ShowItem();
        frames(4);
        // Hiding here sets the scale to 0 but leaves the grow running with its elapsed time. After
        // four frames and one more it stands near 0.5, not near 0.1 as a restarted grow would.
        g.HideItem();
        EXPECT_EQ(scale(path), (Vec3{0, 0, 0})) << path;
        EXPECT_FALSE(g.DoneAnim);
        frames(1);
        EXPECT_GT(scale(path).x, 0.4f) << path << ": back to the grow's own progress";
        frames(10);
        EXPECT_EQ(scale(path), (Vec3{1, 1, 1})) << path;
        EXPECT_TRUE(g.DoneAnim) << path;
    }
    EXPECT_NE(eng->world().find("Canvas/Part")->getComponent<game::LevelButtonGrow>(), nullptr);
}

} // namespace
