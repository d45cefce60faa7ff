/*
 * Exercises on-screen controls and the rectangle layout beneath them by loading small scenes from
 * JSON, then sending touches, screen sizes or application events to the engine. The joystick tests
 * share one scene and read both the stick's axes and its knob's position after a frame has handled
 * the touch. The layout tests compare anchored positions, Transform positions and world corners,
 * which must agree whichever of them was written. Screen coordinates start at the bottom left with
 * y upwards.
 */
#include "UiFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

namespace ui_test {
namespace {

// A 300 x 300 joystick area centred at (-600, -200) of the canvas, its knob a child.
constexpr const char* kJoystickScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "ControlsWindow", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
    {"name": "JoystickBody", "rect": {"anchoredPosition": [-600, -200], "sizeDelta": [300, 300]},
     "components": [{"type": "Image"}, {"type": "Joystick", "handle": "Canvas/ControlsWindow/JoystickBody/JoystickHead"}],
     "children": [{"name": "JoystickHead", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "Image", "raycastTarget": false}]}]},
    {"name": "Other", "rect": {"anchoredPosition": [600, -200], "sizeDelta": [300, 300]},
     "components": [{"type": "Image"}, {"type": "Probe", "label": "other"}]}]}]}]})";

class JoystickTest : public UiFixture {
protected:
    // The base class sets up first, since the load needs its engine. The pointers stay usable only
    // while this scene's objects live.
    void SetUp() override {
        UiFixture::SetUp();
        load(kJoystickScene);
        stick = find("Canvas/ControlsWindow/JoystickBody").getComponent<Joystick>();
        head = find("Canvas/ControlsWindow/JoystickBody/JoystickHead").getComponent<RectTransform>();
    }
    // The body is placed from the centre of a 1920 x 1080 screen, so its middle is at (360, 340).
    const Vec2 centre{960 - 600, 540 - 200};
    Joystick* stick = nullptr;
    RectTransform* head = nullptr;
};

TEST_F(JoystickTest, AxesFollowTheFingerWithinTheRadiusAndResetOnRelease) {
    Input& in = eng->input();
    // The radius is half the 300 wide body, 150, so 75 gives an axis of 0.5 and moves the knob by
    // the same 75.
    in.touchBegin(0, centre + Vec2{75, 0}); // half way to the right edge
    eng.frames(1);
    EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->vertical(), 0, 1e-4f);
    EXPECT_NEAR(head->anchoredPosition().x, 75, 1e-3f);

    // The offset is cut to length 150, which puts the knob at y = -150 and the axis at -1.
    in.touchMove(0, centre + Vec2{0, -600}); // far below: held at the rim
    eng.frames(1);
    EXPECT_NEAR(stick->horizontal(), 0, 1e-4f);
    EXPECT_NEAR(stick->vertical(), -1, 1e-4f);
    EXPECT_NEAR(head->anchoredPosition().y, -150, 1e-3f);

    // The offset is about 424 long and is shortened along its direction, not per axis: each axis
    // becomes sqrt(0.5), about 0.707, and the length stays 1.
    in.touchMove(0, centre + Vec2{300, 300});
    eng.frames(1);
    EXPECT_NEAR(stick->direction().length(), 1, 1e-4f);
    EXPECT_NEAR(stick->horizontal(), std::sqrt(0.5f), 1e-4f);

    in.touchEnd(0, centre + Vec2{300, 300});
    eng.frames(1);
    EXPECT_EQ(stick->direction(), (Vec2{}));
    EXPECT_EQ(head->anchoredPosition(), (Vec2{}));
}

TEST_F(JoystickTest, ResetCentresTheHandleWhileHeld) {
    // The corner is about 212 from the middle, so it is held at the rim with a horizontal of about
    // -0.707.
    press(centre + Vec2{-150, 150});
    EXPECT_LT(stick->horizontal(), -0.5f);
    // No frame runs between the reset and the checks, so it must take effect at once, with the
    // finger still down.
    stick->reset();
    EXPECT_EQ(stick->horizontal(), 0);
    EXPECT_EQ(stick->vertical(), 0);
    EXPECT_EQ(head->anchoredPosition(), (Vec2{}));
    release(centre);
    EXPECT_EQ(stick->direction(), (Vec2{}));
}

TEST_F(JoystickTest, OtherFingersNeitherStealNorBlockIt) {
    Input& in = eng->input();
    // Finger 1 takes the stick and finger 2 the probe. Each must go on driving its own control
    // when both move in the same frame.
    in.touchBegin(1, centre + Vec2{0, 150});
    in.touchBegin(2, {960 + 600, 540 - 200}); // on "Other"
    eng.frames(1);
    in.touchMove(2, {960 + 650, 540 - 200});
    in.touchMove(1, centre + Vec2{150, 0});
    eng.frames(1);
    EXPECT_NEAR(stick->horizontal(), 1, 1e-4f);
    in.touchEnd(2, {960 + 650, 540 - 200});
    eng.frames(1);
    EXPECT_NEAR(stick->horizontal(), 1, 1e-4f) << "the other finger lifting leaves the stick alone";
    // The number after # is the finger, so none of finger 1's events may reach the probe. Finger 2
    // moves 50 pixels but stays within the probe's 300 wide rectangle, and its release still
    // counts as a click.
    EXPECT_EQ(log, (std::vector<std::string>{"other.enter#2", "other.down#2", "other.up#2", "other.click#2", "other.exit#2"}));
}

TEST_F(JoystickTest, HidingTheControlsLetsGo) {
    press(centre + Vec2{150, 0});
    EXPECT_NEAR(stick->horizontal(), 1, 1e-4f);
    // No touch end is sent and no frame runs: deactivating an ancestor alone must clear the axes,
    // or the stick would stay pushed while hidden.
    find("Canvas/ControlsWindow").setActive(false);
    EXPECT_EQ(stick->direction(), (Vec2{}));
}

TEST_F(UiFixture, SafeAreaFitterStretchesOverTheWholeParent) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "PausedWindow", "rect": {"anchorMin": [0.2, 0.2], "anchorMax": [0.6, 0.5], "anchoredPosition": [30, 40],
                                        "sizeDelta": [-10, 25]}}]}]})");
    GameObject& window = find("Canvas/PausedWindow");
    // The file's anchors, offset and size would leave the window small and off centre, so the
    // fitter has to override all of them.
    window.addComponent<SafeAreaFitter>();
    RectTransform& r = *window.getComponent<RectTransform>();
    const FloatRect canvas = r.parentRect();
    EXPECT_EQ(r.rect().width, canvas.width);
    EXPECT_EQ(r.rect().height, canvas.height);
    // Corner 0 is the bottom left, 2 the top right and 3 the bottom right.
    const auto corners = r.worldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1920, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1080, 1e-3f);
    setScreen({1000, 1000});
    EXPECT_NEAR(r.worldCorners()[2].x, 1000, 1e-3f) << "it follows the window";
}

// ---- rectangles ----

TEST_F(UiFixture, AnchoredPositionStaysWhenTheParentResizesAndFollowsTransformWrites) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -100]}, "children": [
        {"name": "Knob", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-10, 10],
                                  "sizeDelta": [50, 50]}}]}]}]})");
    RectTransform& knob = *find("Canvas/Panel/Knob").getComponent<RectTransform>();
    GameObject& knobObject = find("Canvas/Panel/Knob");
    // The panel is inset by 50 on every side, so its bottom right corner is at (1870, 50). The
    // knob's pivot is its own bottom right corner, offset by (-10, 10), which lands at (1860, 60).
    EXPECT_NEAR(knob.worldCorners()[3].x, 1920 - 50 - 10, 1e-3f);
    EXPECT_NEAR(knob.worldCorners()[3].y, 50 + 10, 1e-3f);
    // Local positions count from the panel's centre. The panel is 1820 x 980, so the knob sits at
    // (910 - 10, -490 + 10) = (900, -480).
    EXPECT_EQ(knobObject.transform().localPosition(), (Vec3{1820 / 2.f - 10, -980 / 2.f + 10, 0}))
        << "the Transform holds the laid-out position";

    setScreen({1080, 1080}); // the panel narrows; the knob keeps its offset from the corner
    // Insets are in canvas units and must be scaled to compare with world corners in pixels.
    const float s = find("Canvas").getComponent<Canvas>()->scaleFactor();
    EXPECT_EQ(knob.anchoredPosition(), (Vec2{-10, 10}));
    EXPECT_NEAR(knob.worldCorners()[3].x, 1080 - (50 + 10) * s, 1e-2f);

    // Puts the knob at the panel's centre. Its anchor is the bottom right corner, so the same
    // point read from there is half the width to the left and half the height up.
    knobObject.transform().setLocalPosition({0, 0, 5});
    EXPECT_EQ(knob.anchoredPosition(), (Vec2{-knob.parentRect().width / 2, knob.parentRect().height / 2}));
    knob.setAnchoredPosition({-20, 20});
    EXPECT_EQ(knobObject.transform().localPosition().z, 5) << "z is left alone";
    EXPECT_NEAR(knob.worldCorners()[3].x, 1080 - (50 + 20) * s, 1e-2f);
}

TEST_F(UiFixture, CopyKeepsAPositionJustWrittenToTheTransform) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Card", "rect": {"anchoredPosition": [10, 20], "sizeDelta": [50, 50]}}]}]})");
    GameObject& card = find("Canvas/Card");
    // The copy follows with no frame in between, so it must pick up this write and not the file's
    // (10, 20). With centred anchors and pivot, the anchored and local positions are equal.
    card.transform().setLocalPosition({300, -40, 0});
    GameObject* copy = eng->world().instantiate(card, &find("Canvas"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComponent<RectTransform>()->anchoredPosition(), (Vec2{300, -40}));
    EXPECT_EQ(copy->transform().localPosition(), (Vec3{300, -40, 0}));
}

TEST_F(UiFixture, BadRectangleInASceneFileIsAClearError) {
    eng.write("scenes/bad.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Panel", "rect": {"anchorMin": "left"}}]}]})");
    std::string error;
    EXPECT_FALSE(eng->scenes().loadNow("bad", &error));
    // The message must give both the object's path and the field, since a scene can hold many
    // rectangles.
    EXPECT_NE(error.find("Canvas/Panel"), std::string::npos) << error;
    EXPECT_NE(error.find("RectTransform.anchorMin"), std::string::npos) << error;
}

TEST_F(UiFixture, CanvasPlacesItselfSoWorldPositionsAreScreenPixels) {
    setScreen({1024, 768});
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Dot", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [100, -100], "sizeDelta": [10, 10]}}]}]})");
    const float s = find("Canvas").getComponent<Canvas>()->scaleFactor();
    const Vec3 world = find("Canvas/Dot").transform().position();
    // The dot hangs from the top left corner, (0, 768) in pixels, and its offset of 100 right and
    // 100 down grows with the canvas scale.
    EXPECT_NEAR(world.x, 100 * s, 1e-3f);
    EXPECT_NEAR(world.y, 768 - 100 * s, 1e-3f);
}

// ---- application pause and focus ----

struct AppListener : Component {
    std::vector<std::string> seen;
    void onApplicationPause(bool paused) override { seen.push_back(paused ? "paused" : "resumed"); }
    void onApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

TEST_F(UiFixture, ApplicationPauseAndFocusReachComponents) {
    load(kJoystickScene);
    auto& listener = find("Canvas/ControlsWindow").addComponent<AppListener>();
    eng->applicationFocus(false);
    eng->applicationPause(true);
    eng.frames(1);
    eng->applicationPause(false);
    eng->applicationFocus(true);
    // Comparing the whole list checks the order and also that the frame run while paused adds no
    // further calls.
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"blur", "paused", "resumed", "focus"}));
}

} // namespace
} // namespace ui_test
