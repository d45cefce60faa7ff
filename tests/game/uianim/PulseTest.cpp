// The beating buttons and swelling labels: the heart's bursts on real time and its rest between
// them, the next button's delayed switch-on (once in its life), and the font-size pulses with
// their turns, their level gate and their pause while disabled.

#include "UiAnimFixture.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/UiRepaintListener.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "game/uianim/heart.h"
#include "game/uianim/text_grow_Title.h"

namespace uianim_test {
namespace {

// A seed whose first two draws give a burst of `beats` beats and a gap of `gap` seconds.
uint32_t seedFor(int beats, int gap) {
    // Each seed gets a new generator, so the draws of a rejected one do not shift the next. The
    // burst is drawn before the gap; the order matters, as the seed is chosen for the sequence the
    // heart will draw.
    for (uint32_t s = 1; s < 10000; ++s) {
        engine::Random r(s);
        if (r.range(2, 4) == beats && r.range(5, 10) == gap) return s;
    }
    // This records a failure without ending the function, so a seed still has to be returned.
    ADD_FAILURE() << "no such seed";
    return 1;
}

// Hands the engine a seed for 3 beats and a gap of 7 s, which makes the random schedule a fixed
// one that the test can check to within a few frames.
class HeartTest : public UiAnimFixture {
protected:
    HeartTest() : UiAnimFixture(seedFor(3, 7)) {}
};

// Sits after the beating component on its object and keeps the scale after every UI repaint.
struct ScaleWatch : engine::Component, engine::UiRepaintListener {
    std::vector<float> xs;
    // One sample per repaint, taken after the beating component has written its scale because the
    // watch comes later in the component list.
    void onUiRepaint() override { xs.push_back(transform().localScale().x); }
    // Left empty: the watch has no fields for a scene to set.
    static void describe(engine::TypeBuilder<ScaleWatch>&) {}
};

// Turns at the bottom in a run of scales.
int bottoms(const std::vector<float>& xs) {
    int n = 0;
    // A bottom is a value below the one before it and below the one after it. 1, 0.9, 0.95 counts
    // once; a flat stretch such as 0.9, 0.9 does not count, so resting adds nothing. Fewer than
    // three samples give 0.
    for (size_t i = 2; i < xs.size(); ++i) n += xs[i - 1] < xs[i - 2] && xs[i] > xs[i - 1];
    return n;
}

TEST_F(HeartTest, ABurstOfThreeTurnsThreeTimesAtTheBottomThenRestsJustAboveMinUntilTheNextBurst) {
    // Registered before the scene loads, since the scene names the type.
    engine::ComponentRegistry::instance().add<ScaleWatch>();
    load({canvas({element("Next", {{{"type", "heart"}}, {{"type", "ScaleWatch"}}})})});
    auto& watch = component<ScaleWatch>("Canvas/Next");
    eng->clock().setTimeScale(0); // the beat and its schedule ignore the pause
    // Four seconds are enough for the three beats to end and for the rest to begin.
    frames(60 * 4);
    EXPECT_EQ(bottoms(watch.xs), 3);
    const engine::Vec3 rest = scale("Canvas/Next");
    EXPECT_GT(rest.x, 0.9f - 1e-4f);
    EXPECT_LT(rest.x, 0.905f) << "rests just above 0.9";
    EXPECT_FLOAT_EQ(rest.z, 1) << "z is never changed";
    // 240 + 170 = 410 frames are 6.83 s, still inside the gap. The 20 frames after that lead to
    // 7.17 s, just past its end, so the gap of 7 s runs from the start of the burst and not from
    // its last beat.
    frames(60 * 3 - 10); // until just before 7 s
    EXPECT_EQ(scale("Canvas/Next"), rest);
    frames(20);
    EXPECT_GT(scale("Canvas/Next").x, rest.x) << "the next burst begins by swelling";
}

TEST_F(UiAnimFixture, AGrowingButtonBeatsEndlesslyBetweenItsBounds) {
    engine::ComponentRegistry::instance().add<ScaleWatch>();
    load({canvas({element("Play", {{{"type", "growingbutton"}, {"min", 0.8}, {"factor", 0.02}}, {{"type", "ScaleWatch"}}})})});
    auto& watch = component<ScaleWatch>("Canvas/Play");
    eng->clock().setTimeScale(0);
    frames(600);
    // Down from 1 to 0.8 and back is 10 + 10 steps of 0.02, so 600 repaints hold about 30 beats;
    // asking for 20 leaves room for steps spent at the turns.
    EXPECT_GE(bottoms(watch.xs), 20) << "about one beat every 20 repaints, paused or not";
    // A turn may overshoot its bound by one step of 0.02; the extra 0.001 is for rounding.
    EXPECT_GT(*std::min_element(watch.xs.begin(), watch.xs.end()), 0.8f - 0.021f);
    EXPECT_LT(*std::max_element(watch.xs.begin(), watch.xs.end()), 1.0f + 0.021f);
}

// The success window's next button: a two-phase grow of 0.2 + 0.2 s, its heart off.
Json nextButton() {
    return canvas({element("next", {{{"type", "UI_Anim_ControllableDoubleGrow"}, {"slideCurve", linearCurve()},
                                     {"IntermediateScale", {1.25, 1.25, 1}}, {"FinalScale", {1, 1, 1}}, {"time", 0.2}},
                                    {{"type", "heart"}, {"enabled", false}},
                                    {{"type", "NextButtonZoom"}}})});
}

TEST_F(UiAnimFixture, TheNextButtonBeatsThreeRealSecondsAfterItsGrowEndsOnceInItsLife) {
    load({nextButton()});
    eng->clock().setTimeScale(0);
    auto& grow = component<game::UI_Anim_ControllableDoubleGrow>("Canvas/next");
    auto& beat = component<game::heart>("Canvas/next");
    grow.ShowItem();
    // The limit of 100 frames keeps a grow that does not finish from looping for ever; the
    // assertion after the loop then reports it.
    int frame = 0;
    while (!grow.DoneAnim && frame < 100) frames(1, 0.1f), ++frame;
    ASSERT_TRUE(grow.DoneAnim);
    frames(1, 0.1f); // the frame in which NextButtonZoom sees it
    // With the frame before as the start of the count, 29 frames make 2.9 s and the next one
    // completes the 3 s.
    frames(29, 0.1f);
    EXPECT_FALSE(beat.enabled()) << "2.9 s after";
    frames(1, 0.1f);
    EXPECT_TRUE(beat.enabled()) << "3 s after, while the game is paused";

    // Showing the button again runs the grow a second time. Ten frames are 1 s, more than its 0.4
    // s, so DoneAnim is set again by the time the heart is checked.
    grow.HideItem();
    grow.ShowItem();
    frames(10, 0.1f);
    ASSERT_TRUE(grow.DoneAnim);
    EXPECT_TRUE(beat.enabled()) << "still beating: no second delay, nothing switched it off";
}

TEST_F(UiAnimFixture, TheNextButtonWithoutItsGrowSaysSoOnceAndNeverBeats) {
    engine::LogCapture log;
    load({canvas({element("next", {{{"type", "heart"}, {"enabled", false}}, {{"type", "NextButtonZoom"}}})})});
    // Five seconds at the default frame length, well past the delay of 3 s, so a heart that was
    // merely late would be on by now.
    frames(300);
    EXPECT_EQ(log.count("UI_Anim_ControllableDoubleGrow is not on the object"), 1);
    EXPECT_FALSE(component<game::heart>("Canvas/next").enabled());
}

// Font-size pulses, stepped in frames of 1/8 s (exact in binary) over a duration of 1 s.
constexpr float kEighth = 0.125f;

// The label is authored at the pulse's starting size, so the first step does not jump.
Json label(const std::string& type, float from, float to, float duration = 1) {
    return {{"name", "Label"},
            {"rect", {{"sizeDelta", {300, 80}}}},
            {"components", {{{"type", "Label"}, {"text", "12"}, {"fontSize", from}},
                            {{"type", type}, {"duration", duration}, {"initialFontSize", from}, {"finalFontSize", to}}}}};
}

float fontSize(engine::GameObject& o) { return o.getComponent<engine::Label>()->fontSize; }

TEST_F(UiAnimFixture, AFontPulseTurnsAtEachEndEvenForSizesInterpolationMisses) {
    struct Case {
        const char* type;
        float from, to;
    };
    // The fractional sizes are there because from + (to - from) x 1 need not equal `to` exactly in
    // floats. A pulse that waited for equality could miss its turn.
    for (Case c : {Case{"text_grow_Title", 10, 20}, Case{"text_grow_World", 10, 20}, Case{"text_grow_World", 10.1f, 20.3f},
                   Case{"text_grow_Title", 31.7f, 36.9f}}) {
        load({canvas({label(c.type, c.from, c.to)})});
        engine::GameObject& o = object("Canvas/Label");
        frames(4, kEighth);
        EXPECT_FLOAT_EQ(fontSize(o), c.from + (c.to - c.from) * 0.5f) << c.type << " halfway";
        frames(4, kEighth);
        // For 10 to 20 the eighth frame reaches 20 and takes one shrink step of 1.25 at once,
        // which leaves 18.75.
        EXPECT_FLOAT_EQ(fontSize(o), c.to + (c.from - c.to) * kEighth)
            << c.type << " " << c.to << ": the frame that reaches the top also makes the first shrink step";
        // Seven more steps of 1.25 lead from 18.75 to 10. The bottom is reached on frame 15 and
        // the swell starts on frame 16, so a full beat takes 15 frames and not 16.
        frames(7, kEighth);
        EXPECT_FLOAT_EQ(fontSize(o), c.from) << "back at the bottom; that frame makes no swell step";
        frames(1, kEighth);
        EXPECT_FLOAT_EQ(fontSize(o), c.from + (c.to - c.from) * kEighth) << "swelling again";
    }
}

TEST_F(UiAnimFixture, AFontPulseStandsStillWhilePausedOrDisabledAndResumesWhereItWas) {
    load({canvas({label("text_grow_Title", 10, 20)})});
    engine::GameObject& o = object("Canvas/Label");
    auto& pulse = *o.getComponent<game::text_grow_Title>();
    frames(2, kEighth);
    // Two frames have brought the size to 10 + 2 x 1.25 = 12.5, which both the switched-off and
    // the paused stretch have to keep.
    pulse.setEnabled(false);
    frames(5, kEighth);
    EXPECT_FLOAT_EQ(fontSize(o), 12.5f);
    pulse.setEnabled(true);
    eng->clock().setTimeScale(0);
    frames(5, kEighth);
    EXPECT_FLOAT_EQ(fontSize(o), 12.5f) << "game time";
    eng->clock().setTimeScale(1);
    frames(1, kEighth);
    // 12.5 + 1.25: the ten frames spent standing still are not made up for.
    EXPECT_FLOAT_EQ(fontSize(o), 13.75f) << "the swell resumes from the same progress";
}

TEST_F(UiAnimFixture, AMapLevelLabelPulsesOnlyOnTheHighestOpenLevel) {
    struct Case {
        const char* parent;
        int highestOpen;
        bool pulses;
    };
    for (Case c : {Case{"12", 12, true}, Case{"12", 13, false}, Case{"Level12", 12, false}, Case{"Map", 0, false},
                   Case{"12b", 12, false}}) {
        // Stored before the scene loads, so the label finds the value from its first frame on.
        engine::prefs().setInt("level_activeCount_memory", c.highestOpen);
        engine::LogCapture log;
        load({{{"name", c.parent}, {"children", {label("text_grow", 10, 20)}}}});
        engine::GameObject& o = *eng->world().findIncludingInactive("Label");
        frames(3, kEighth);
        EXPECT_EQ(fontSize(o) != 10, c.pulses) << "parent '" << c.parent << "', highest open " << c.highestOpen;
        // The whole name has to be a number: "Level12" and "12b" contain the right digits and
        // still do not pulse. "Map" is paired with level 0 to show that a name without a number is
        // not taken for 0. A number that does not match, 12 against 13, stays silent.
        const bool number = std::string(c.parent) == "12";
        EXPECT_EQ(log.count("parent name is not a level number"), number ? 0 : 1) << c.parent;
    }
}

TEST_F(UiAnimFixture, AMapWorldLabelPulsesInWorldUnits) {
    // The map's world names and level numbers are WorldLabels, not canvas labels.
    engine::prefs().setInt("level_activeCount_memory", 12);
    engine::LogCapture log;
    load({{{"name", "countrysideLabel"},
           {"components", {{{"type", "WorldLabel"}, {"text", "Countryside"}, {"fontSize", 1.8}},
                           {{"type", "text_grow_World"}, {"duration", 1}, {"initialFontSize", 1.8}, {"finalFontSize", 2.2}}}}},
          {{"name", "12"},
           {"children", {{{"name", "LevelNumber"},
                          {"components", {{{"type", "WorldLabel"}, {"text", "12"}, {"fontSize", 0.9}},
                                          {{"type", "text_grow"}, {"duration", 1}, {"initialFontSize", 0.9}, {"finalFontSize", 1.1}}}}}}}}});
    // Half of the 1 s duration, so both labels stand midway between their sizes: (1.8 + 2.2) / 2 =
    // 2 and (0.9 + 1.1) / 2 = 1. The second also passes the level gate, its parent being named 12.
    frames(4, kEighth);
    EXPECT_FLOAT_EQ(eng->world().find("countrysideLabel")->getComponent<engine::WorldLabel>()->fontSize, 2.0f);
    EXPECT_FLOAT_EQ(eng->world().find("LevelNumber")->getComponent<engine::WorldLabel>()->fontSize, 1.0f);
    // No complaint about a missing component: the pulses accept a WorldLabel where the other tests
    // give them a Label.
    EXPECT_EQ(log.count("is not on the object"), 0);
}

TEST_F(UiAnimFixture, AFontPulseOfNoDurationSaysSoOnceAndKeepsItsSize) {
    engine::LogCapture log;
    // A duration of 0 leaves no progress to compute, so the size stays at its start of 10 through
    // ten frames and the message comes once, not once a frame.
    load({canvas({label("text_grow_Title", 10, 20, 0)})});
    frames(10);
    EXPECT_FLOAT_EQ(fontSize(object("Canvas/Label")), 10);
    EXPECT_EQ(log.count("duration is 0"), 1);
}

} // namespace
} // namespace uianim_test
