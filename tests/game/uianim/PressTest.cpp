// Press effects and raycast filters, driven by the pointer as a player would: held buttons swell
// (and freeze the play label's swell), a zoom computed from the stored scale, hover and drag-off,
// and taps that an overlay lets through to the element below it.

#include "UiAnimFixture.h"

#include "engine/ui/Label.h"
#include "game/uianim/Play_Zoom.h"
#include "game/uianim/button_zoom.h"
#include "game/uianim/language_zoom.h"

namespace uianim_test {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kCentre{960, 540}; // the canvas is 1920 x 1080 units on a 1920 x 1080 screen

// Drives the simulated pointer. The three helpers run a frame after the input, so the UI has
// handled it by the time a test reads a scale.
class PressTest : public UiAnimFixture {
protected:
    void press(Vec2 p) {
        eng->input().mousePress(p);
        frames(1);
    }
    void release(Vec2 p) {
        eng->input().mouseRelease(p);
        frames(1);
    }
    void moveTo(Vec2 p) {
        eng->input().mouseMove(p);
        frames(1);
    }
    /// An element at the centre, `size` canvas units wide and high.
    static Json at(const std::string& name, Json components, Vec2 offset = {}, float size = 200) {
        // No anchors are given, so the offset counts from the centre. With the default size an
        // element reaches 100 units to each side, and a pointer 500 units away is clear of it.
        return {{"name", name},
                {"rect", {{"anchoredPosition", {offset.x, offset.y}}, {"sizeDelta", {size, size}}}},
                {"components", std::move(components)}};
    }
};

TEST_F(PressTest, HoldingPlaySwellsTheButtonAndFreezesItsLabelReleasingResumesIt) {
    Json label = {{"name", "PlayText"},
                  {"rect", {{"sizeDelta", {300, 80}}}},
                  {"components", {{{"type", "Label"}, {"text", "PLAY"}, {"fontSize", 40}},
                                  {{"type", "text_grow_Title"}, {"duration", 1}, {"initialFontSize", 40}, {"finalFontSize", 50}}}}};
    load({canvas({at("Play", {{{"type", "Image"}}, {{"type", "Play_Zoom"}, {"playText", "Canvas/PlayText"}}}), label})});
    auto& play = component<game::Play_Zoom>("Canvas/Play");
    auto& text = component<engine::Label>("Canvas/PlayText");
    frames(3, 0.125f);
    // Called directly instead of through a pointer press, so this test covers the component and
    // not the way an event reaches it.
    play.ZoomON();
    // The zoom writes the whole scale, z included, which becomes 0.
    EXPECT_EQ(scale("Canvas/Play"), (Vec3{1.2f, 1.2f, 0}));
    const float held = text.fontSize;
    // Ten frames are 1.25 s, longer than the label's whole swell of 1 s.
    frames(10, 0.125f);
    EXPECT_FLOAT_EQ(text.fontSize, held) << "the swell stands while the button is held";
    play.ZoomOFF();
    EXPECT_EQ(scale("Canvas/Play"), (Vec3{1, 1, 0}));
    frames(1, 0.125f);
    // The label gains 10 units in 1 s, so one frame adds 1.25. Three frames brought it to 43.75;
    // the first one after the release makes it 45, with none of the held time caught up.
    EXPECT_FLOAT_EQ(text.fontSize, held + 10 * 0.125f) << "and goes on from where it stood";
}

TEST_F(PressTest, FixedZoomsIgnoreTheAuthoredScaleAndAMissingLabelIsSaidOnce) {
    engine::LogCapture log;
    Json flag = at("Flag", {{{"type", "Image"}}, {{"type", "language_zoom"}}});
    // A scale other than 1 shows that the zoom replaces the authored value instead of multiplying
    // it: 1.15 and not 0.69, and the release goes to 1 and not back to 0.6.
    flag["transform"] = {{"scale", {0.6, 0.6, 1}}};
    load({canvas({flag, at("Play", {{{"type", "Play_Zoom"}}}, {400, 0})})});
    component<game::language_zoom>("Canvas/Flag").ZoomON();
    EXPECT_EQ(scale("Canvas/Flag"), (Vec3{1.15f, 1.15f, 0}));
    component<game::language_zoom>("Canvas/Flag").ZoomOFF();
    EXPECT_EQ(scale("Canvas/Flag"), (Vec3{1, 1, 0}));
    auto& play = component<game::Play_Zoom>("Canvas/Play");
    play.ZoomON();
    play.ZoomOFF();
    EXPECT_EQ(scale("Canvas/Play"), (Vec3{1, 1, 0}));
    // Pressing and releasing both work without the label, and the two calls together give one
    // message.
    EXPECT_EQ(log.count("playText is not set"), 1);
}

TEST_F(PressTest, AButtonZoomPressedTwiceStaysAtItsZoomOfTheStoredScale) {
    engine::LogCapture log;
    Json button = at("Button", {{{"type", "Image"}}, {{"type", "button_zoom"}}});
    button["transform"] = {{"scale", {2, 3, 1}}};
    load({canvas({button})});
    // Gives the component a frame before the first press, so it has run once with the authored
    // scale in place.
    frames(1);
    auto& zoom = component<game::button_zoom>("Canvas/Button");
    zoom.MouseDown();
    zoom.MouseDown();
    // The zoom is taken from the stored scale, not from the current one, so two presses give 2 x
    // 1.07 = 2.14. Compounded, it would be about 2.29. Here z keeps its authored 1, unlike with
    // the fixed zooms.
    EXPECT_EQ(scale("Canvas/Button"), (Vec3{2 * 1.07f, 3 * 1.07f, 1}));
    // Both presses write their line; unlike the warnings in these tests it is not limited to one.
    EXPECT_EQ(log.count("as"), 2);
    zoom.MouseUp();
    EXPECT_EQ(scale("Canvas/Button"), (Vec3{2, 3, 1}));
}

TEST_F(PressTest, AButtonEffectSwellsOnHoverAndPressAndDropsBackWhenDraggedOff) {
    load({canvas({at("Button", {{{"type", "Image"}}, {{"type", "button_effect"}, {"minscale", 1}, {"maxcale", 1.3}}})})});
    moveTo(kCentre);
    EXPECT_EQ(scale("Canvas/Button"), (Vec3{1.3f, 1.3f, 1.3f})) << "hovered";
    // 500 units from the centre is well outside the button, which reaches 100, so the hover ends.
    moveTo(kCentre + Vec2{500, 0});
    EXPECT_EQ(scale("Canvas/Button"), (Vec3{1, 1, 1}));
    press(kCentre);
    EXPECT_EQ(scale("Canvas/Button"), (Vec3{1.3f, 1.3f, 1.3f})) << "pressed";
    moveTo(kCentre + Vec2{500, 0});
    EXPECT_EQ(scale("Canvas/Button"), (Vec3{1, 1, 1})) << "dragged off";
    // The release happens off the button, which must neither swell it again nor change the scale
    // it dropped back to.
    release(kCentre + Vec2{500, 0});
    EXPECT_EQ(scale("Canvas/Button"), (Vec3{1, 1, 1})) << "and stays there on release";
}

// "Below" covers the screen; "Overlay" covers it too, over it, with a filter. Each records a press
// by swelling (a button_effect with its own pressed scale).
TEST_F(PressTest, AnOverlayFilterLetsTapsThroughToTheElementBelow) {
    struct Case {
        const char* label;
        Json filter;
        Vec2 tap;
        // True when the overlay itself should swell. Otherwise the press must reach Below, so one
        // of the two swells in each case.
        bool overlayGetsIt;
        int warnings;
    };
    // At (460, 540), the centre of the element Hole. That element has no components: its rect
    // alone marks the area the filter allows.
    const Vec2 hole = kCentre + Vec2{-500, 0};
    const Case cases[] = {
        {"inside allowedButton", {{"type", "AllowOnlyButtonRaycast"}, {"allowedButton", "Canvas/Hole"}}, hole, true, 0},
        {"outside allowedButton", {{"type", "AllowOnlyButtonRaycast"}, {"allowedButton", "Canvas/Hole"}}, kCentre, false, 0},
        {"no allowedButton: no hits", {{"type", "AllowOnlyButtonRaycast"}}, hole, false, 1},
        {"ignore click", {{"type", "UI_ignore_click"}}, hole, false, 0},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a warning from one does not count in the next.
        engine::LogCapture log;
        const Json full = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
        // Overlay comes last among the children and so lies over Below. The pressed scales differ,
        // 2 and 1.5, so a mix-up of the two elements would show in the numbers.
        load({canvas({{{"name", "Below"}, {"rect", full},
                       {"components", {{{"type", "Image"}}, {{"type", "button_effect"}, {"minscale", 1}, {"maxcale", 1.5}}}}},
                      at("Hole", Json::array(), {-500, 0}),
                      {{"name", "Overlay"}, {"rect", full},
                       {"components", {{{"type", "Image"}}, {{"type", "button_effect"}, {"minscale", 1}, {"maxcale", 2}}, c.filter}}}})});
        frames(1);
        press(c.tap);
        EXPECT_EQ(scale("Canvas/Overlay").x, c.overlayGetsIt ? 2 : 1) << c.label;
        EXPECT_EQ(scale("Canvas/Below").x, c.overlayGetsIt ? 1 : 1.5f) << c.label;
        // Ends the press before the next case loads its scene, so the pointer starts that case
        // released.
        release(c.tap);
        // The filter without its button lets taps through like the others, but is expected to say
        // once that the button is missing.
        EXPECT_EQ(log.count("allowedButton is not set"), c.warnings) << c.label;
    }
}

} // namespace
} // namespace uianim_test
