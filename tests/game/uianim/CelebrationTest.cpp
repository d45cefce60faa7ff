// The success celebration: three confetti bursts on real time with their light pulses, cut short
// by a scene switch; the pop, the counter and the firework sound of the celebration screens.

#include "game/level/LevelFrameFixture.h"
#include "UiAnimFixture.h"

#include "engine/ui/Label.h"
#include "game/uianim/menu_animation.h"

namespace {

using level_test::Json;
using level_test::uiObject;

// The level frame with the shipped timings on its success window: bursts at 0.2, 0.7 and 1.2 s.
class ConfettiTest : public level_test::LevelFrameFixture {
protected:
    // Takes the shared frame's objects, adds the confetti component and its three targets to the
    // success window, and writes the result as level 7. Nothing is loaded here; openWindow() does
    // that, which lets a test open the window more than once.
    void SetUp() override {
        Json objects = level_test::frameObjects();
        for (Json& o : objects)
            if (o["name"] == "Canvas")
                for (Json& w : o["children"])
                    if (w["name"] == "MissionSuccessfulWindow") {
                        // The times chain: the first burst waits for startTime, the next two for
                        // the wait after the one before, so 0.2, 0.2 + 0.5 = 0.7 and 0.7 + 0.5 =
                        // 1.2 s.
                        w["components"].push_back({{"type", "Confetti"},
                                                   {"confetti1", "Canvas/MissionSuccessfulWindow/One"},
                                                   {"confetti2", "Canvas/MissionSuccessfulWindow/Two"},
                                                   {"confetti3", "Canvas/MissionSuccessfulWindow/Three"},
                                                   {"startTime", 0.2},
                                                   {"waitTimeConfettii1", 0.5},
                                                   {"waitTimeConfettii2", 0.5}});
                        for (const char* name : {"One", "Two", "Three"}) {
                            Json burst = uiObject(name);
                            // The bursts start inactive, so shown() turns true by the component's
                            // doing and not by the scene's.
                            burst["active"] = false;
                            w["children"].push_back(burst);
                        }
                    }
        eng.write("scenes/7.json", Json{{"objects", objects}}.dump());
    }
    /// Starts the level and opens its success window over a paused game.
    void openWindow(int vibration = 0) {
        // The pulses are cleared after the level has started, so the counts in the tests cover the
        // window alone. The time scale goes to 0 before the window is created, so its bursts have
        // to run on real time from the first frame.
        startLevel("7");
        eng.frames(5);
        engine::prefs().setInt("vibrationStatus", vibration);
        haptics.pulses.clear();
        eng->clock().setTimeScale(0);
        level().createSuccessfulWindow();
    }
    bool shown(const char* burst) { return object(std::string("Canvas/MissionSuccessfulWindow/") + burst).activeSelf(); }
    /// The three bursts' states after `seconds` more of 0.05 s frames.
    std::string after(float seconds) {
        // The added 0.5 rounds to the nearest frame, since a quotient just under a whole number
        // would otherwise lose one: 0.15 s gives 3 frames. Less than half a frame gives none, so
        // after(0.01f) reads the state without stepping.
        eng.frames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f);
        return std::string(shown("One") ? "1" : "-") + (shown("Two") ? "2" : "-") + (shown("Three") ? "3" : "-");
    }
};

TEST_F(ConfettiTest, ThreeBurstsAtTheirRealTimesWithALightPulseEachOnlyWithVibrationOn) {
    // The second round starts the level again, so its burst times count from a new window.
    for (int vibration : {0, 1}) {
        openWindow(vibration);
        // The samples lie 0.05 s, one frame, before and after each burst time, so a burst that
        // comes two frames early or late fails here.
        EXPECT_EQ(after(0.15f), "---");
        EXPECT_EQ(after(0.1f), "1--") << "0.25 s";
        EXPECT_EQ(after(0.4f), "1--") << "0.65 s";
        EXPECT_EQ(after(0.1f), "12-") << "0.75 s";
        EXPECT_EQ(after(0.4f), "12-") << "1.15 s";
        EXPECT_EQ(after(0.1f), "123") << "1.25 s";
        // The stored value is inverted: 0 means that vibration is on and gives three pulses, 1
        // means off and gives none.
        EXPECT_EQ(pulses(platform::HapticKind::LightImpact), vibration == 0 ? 3 : 0) << "vibration " << vibration;
    }
}

TEST_F(ConfettiTest, ASceneSwitchHidesTheBurstsAndStopsTheRest) {
    openWindow();
    EXPECT_EQ(after(0.5f), "1--");
    level().restart();
    // 0.01 s rounds to no frames at all, so the bursts have to be hidden by the time restart()
    // returns.
    EXPECT_EQ(after(0.01f), "---") << "hidden as the switch begins";
    // 0.5 + 0.3 = 0.8 s, past the second burst's 0.7 s. The further 20 frames reach 1.8 s, past
    // the third one's 1.2 s.
    EXPECT_EQ(after(0.3f), "---") << "0.8 s: no second burst";
    EXPECT_EQ(pulses(platform::HapticKind::LightImpact), 1);
    eng.frames(20, 0.05f); // the level reloads meanwhile; no burst or pulse of the old window follows
    EXPECT_EQ(pulses(platform::HapticKind::LightImpact), 1);
}

using uianim_test::UiAnimFixture;
using uianim_test::canvas;
using uianim_test::element;

TEST_F(UiAnimFixture, AMenuPopGrowsShrinksGrowsBackThenShowsTheVictoryStar) {
    Json pop = element("Pop", {{{"type", "menu_animation"}, {"actualscale", 1}, {"minscale", 0.8}, {"firstfactor", 0.05},
                                {"secondfactor", 0.02}, {"usestars", true}}});
    // Starting from scale 0 makes the first swell a full one of 1 / 0.05 = 20 steps.
    pop["transform"] = {{"scale", {0, 0, 0}}};
    Json star = {{"name", "star_1"}, {"active", false}};
    Json victory = {{"name", "Victory Window"}, {"children", {star}}};
    load({canvas({pop, victory})});
    std::vector<float> xs;
    for (int i = 0; i < 60; ++i) {
        // The scale is read before the frame, so xs[0] is the state that load() left and xs[1] -
        // xs[0] is one step of growth.
        xs.push_back(scale("Canvas/Pop").x);
        frames(1);
    }
    // Twenty steps reach the top, so it lies within the first 25 samples.
    const float top = *std::max_element(xs.begin(), xs.begin() + 25);
    EXPECT_NEAR(top, 1, 1e-3) << "grows by 0.05 a frame until it reaches 1";
    EXPECT_NEAR(xs[1] - xs[0], 0.05f, 1e-5);
    // The search skips the first swell, whose small scales would otherwise be the minimum. From 1
    // to 0.8 takes 10 steps of 0.02; an eleventh, when rounding leaves the tenth just above 0.8,
    // still ends at about 0.78, hence the lower bound.
    const float bottom = *std::min_element(xs.begin() + 21, xs.end());
    EXPECT_LE(bottom, 0.8f + 1e-4f);
    EXPECT_GT(bottom, 0.78f) << "shrinks by 0.02 until at most 0.8";
    EXPECT_GE(xs.back(), 1 - 1e-4f) << "and grows back";
    EXPECT_TRUE(object("Canvas/Victory Window/star_1").activeSelf());
}

TEST_F(UiAnimFixture, ACounterCountsUpToItsTargetOneAFrame) {
    load({canvas({element("Coins", {{{"type", "Label"}, {"text", "0"}}, {{"type", "increment_counter"}, {"coincount", 5}}})})});
    auto& text = component<engine::Label>("Canvas/Coins");
    EXPECT_EQ(text.text, "1") << "the first count at once";
    frames(2);
    EXPECT_EQ(text.text, "3") << "one a frame, however short the interval";
    // Twelve frames in all would bring the count to 13 if the target of 5 did not stop it.
    frames(10);
    EXPECT_EQ(text.text, "5") << "and no further";
}

} // namespace
