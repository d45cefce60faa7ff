/*
 * Sends mouse and touch input into a running UI and compares the events that come out with an
 * expected order. Presses and touches set on eng->input() are delivered by the next eng.frames(),
 * which finds the topmost graphic under a pointer and passes the events to a listener there or
 * above it. Probes and calls bound in the scene write what they get into log, with #id added for a
 * finger, so a whole exchange is checked as one list. The tests that only ask what lies under a
 * point use ui->raycast or hitName and need no frame.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRepaintListener.h"

#include <functional>

namespace ui_test {
namespace {

// A button in the top-right corner (200 x 100, 20 in from both edges) whose click calls Log:call
// "clicked", and a bar stretched along the bottom, 100 high.
constexpr const char* kCornerScene = R"({"objects": [
  {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
   "children": [
     {"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 100]},
      "components": [{"type": "Image"}]},
     {"name": "Corner", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                 "anchoredPosition": [-20, -20], "sizeDelta": [200, 100]},
      "components": [{"type": "Image"},
                     {"type": "Button", "onClick": [{"target": "Log", "op": "call", "arg": "clicked"}]}]}]}]})";

struct WindowCase {
    const char* name;
    Vec2 size;
};

class AnchoredHitTest : public UiFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(AnchoredHitTest, CornerButtonAndBottomBarAreWhereTheirAnchorsPutThem) {
    const Vec2 screen = GetParam().size;
    setScreen(screen);
    load(kCornerScene);
    const float s = find("Canvas").getComponent<Canvas>()->scaleFactor();
    // With matchWidthOrHeight at 0.5 the scale is the geometric mean of the width and height
    // ratios, because the blend is done on their logarithms. At 1024 x 768 the ratios are 0.5333
    // and 0.7111, which gives 0.6158; a plain average would give 0.6222.
    const float expected = std::exp2(lerp(std::log2(screen.x / 1920.f), std::log2(screen.y / 1080.f), 0.5f));
    EXPECT_NEAR(s, expected, 1e-5f);

    // The button's centre is 120 x 70 canvas units in from the top-right corner.
    const Vec2 centre{screen.x - 120 * s, screen.y - 70 * s};
    const auto corners = find("Canvas/Corner").getComponent<RectTransform>()->worldCorners();
    // Corner 2 is the top right one, 20 units in from both edges. Corner 0 is on the left side, 20
    // + 200 units in.
    EXPECT_NEAR(corners[2].x, screen.x - 20 * s, 0.01f);
    EXPECT_NEAR(corners[2].y, screen.y - 20 * s, 0.01f);
    EXPECT_NEAR(corners[0].x, screen.x - 220 * s, 0.01f);

    click(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"log:clicked"}));
    log.clear();
    click({screen.x - 10 * s, screen.y - 10 * s}); // in the 20-unit margin
    click({screen.x - 230 * s, centre.y});
    EXPECT_TRUE(log.empty());

    // The bar spans the whole width at every aspect.
    for (float x : {2.f, screen.x * 0.5f, screen.x - 2})
        EXPECT_EQ(ui->raycast({x, 90 * s}), find("Canvas/Bar").getComponent<Image>()) << x;
    EXPECT_EQ(ui->raycast({screen.x * 0.5f, 110 * s}), nullptr);
}

// The two 16:9 windows have equal width and height ratios; 4:3 and 2:1 are the cases where the
// blend matters.
INSTANTIATE_TEST_SUITE_P(Windows, AnchoredHitTest,
                         ::testing::Values(WindowCase{"wide16x9", {1280, 720}}, WindowCase{"full16x9", {1920, 1080}},
                                           WindowCase{"square4x3", {1024, 768}}, WindowCase{"wide2x1", {2000, 1000}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two overlapping probes in one canvas: A, then B over its right half, then C as a child of A
// over A's left quarter.
constexpr const char* kOverlapScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "rect": {"sizeDelta": [400, 100]}, "components": [{"type": "Image"}, {"type": "Probe", "label": "a"}],
     "children": [{"name": "C", "rect": {"anchorMin": [0, 0], "anchorMax": [0.25, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "Image"}, {"type": "Probe", "label": "c"}]}]},
    {"name": "B", "rect": {"anchoredPosition": [100, 0], "sizeDelta": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Probe", "label": "b"}]}]}]})";

TEST_F(UiFixture, TopmostElementTakesThePointer) {
    load(kOverlapScene);
    const Vec2 mid{960, 540};
    click(mid + Vec2{150, 0}); // A and B overlap: B is the later sibling
    click(mid + Vec2{-175, 0}); // A's child C covers its left quarter
    click(mid + Vec2{-50, 0});  // only A
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter", "b.down", "b.up", "b.click", "b.exit", "c.enter", "c.down",
                                             "c.up", "c.click", "c.exit", "a.enter", "a.down", "a.up", "a.click"}));
}

TEST_F(UiFixture, HiddenDisabledAndNonTargetGraphicsAreNotHit) {
    load(kOverlapScene);
    const Vec2 overB{1110, 540};
    find("Canvas/B").setActive(false);
    EXPECT_EQ(hitName(overB), "A");
    find("Canvas/A").getComponent<Image>()->raycastTarget = false;
    // B is hidden and A is no longer a target, so nothing is left to hit at this point.
    EXPECT_EQ(ui->raycast(overB), nullptr);
    find("Canvas/A").getComponent<Image>()->raycastTarget = true;
    find("Canvas/A").getComponent<Image>()->setEnabled(false);
    EXPECT_EQ(ui->raycast(overB), nullptr);
    find("Canvas").getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(ui->raycast({860, 540}), nullptr) << "C is still there, but its canvas is off";
}

TEST_F(UiFixture, ElementsFollowScaleRotationAndTransformWrites) {
    load(kOverlapScene);
    GameObject& b = find("Canvas/B");
    b.transform().setLocalScale({0.5f, 0.5f, 1});
    // At half size B spans 1010 to 1110, and a point right on the edge still counts as a hit.
    EXPECT_EQ(hitName({1110, 540}), "B");
    EXPECT_EQ(hitName({1130, 540}), "A") << "B now ends 50 units right of its centre";
    b.transform().setLocalScale({0, 0, 1});
    // A zero scale has no inverse, so the pointer cannot be mapped back into B's own space; the
    // answer has to be a plain miss.
    EXPECT_EQ(hitName({1060, 540}), "A") << "scaled to nothing covers nothing";
    b.transform().setLocalScale({1, 1, 1});
    b.transform().setLocalRotation(90); // now 100 wide, 200 high, still centred at +100
    // 80 above the centre is outside A, which is 100 high, and inside B only once B stands 200
    // high.
    EXPECT_EQ(hitName({1060, 620}), "B");
    b.transform().setLocalRotation(0);
    // Moving the Transform moves the element; its anchored position follows.
    b.transform().setLocalPosition({-600, 0, 0});
    EXPECT_EQ(hitName({360, 540}), "B");
    EXPECT_EQ(b.getComponent<RectTransform>()->anchoredPosition(), (Vec2{-600, 0}));
}

// Button events bound in the scene and added by code, and the press tint.
constexpr const char* kButtonScene = R"({"objects": [
  {"name": "Log", "components": [{"type": "Probe", "label": "log"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "rect": {"sizeDelta": [300, 120]},
     "components": [{"type": "Image", "color": [1, 0, 0, 1]},
                    {"type": "Button", "pressedColor": [0.5, 0.5, 0.5, 1], "disabledColor": [1, 1, 1, 0.25],
                     "onClick": [{"target": "Log", "op": "call", "arg": "click"}],
                     "onPress": [{"target": "Log", "op": "call", "arg": "press"}],
                     "onRelease": [{"target": "Log", "op": "call", "arg": "release"}],
                     "onPointerEnter": [{"target": "Log", "op": "call", "arg": "enter"}],
                     "onPointerLeave": [{"target": "Log", "op": "call", "arg": "leave"}]}]}]}]})";

TEST_F(UiFixture, ButtonEventsFireInPointerOrderAndTheTintFollowsThePress) {
    load(kButtonScene);
    Button& button = *find("Canvas/Play").getComponent<Button>();
    Image& image = *find("Canvas/Play").getComponent<Image>();
    int codeClicks = 0;
    button.onClick.addListener([&] { ++codeClicks; });

    moveMouse({960, 540});
    press({960, 540});
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(image.tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(image.drawColor(), (Color{0.5f, 0, 0, 1})) << "the tint multiplies the image's own colour";
    release({960, 540});
    EXPECT_EQ(image.tint(), Color::white());
    moveMouse({10, 10});
    // Release comes before click, and the scene's binding and the listener added in code each get
    // the one click.
    EXPECT_EQ(log, (std::vector<std::string>{"log:enter", "log:press", "log:release", "log:click", "log:leave"}));
    EXPECT_EQ(codeClicks, 1);
}

// The button that took the press also gets the release, even with the pointer gone from it, but a
// click needs the pointer to be over it at that moment. Leave comes before release because the
// move gets a frame of its own.
TEST_F(UiFixture, PressOnAButtonReleasedElsewhereIsNoClick) {
    load(kButtonScene);
    press({960, 540});
    eng->input().mouseMove({10, 10});
    eng.frames(1);
    release({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"log:enter", "log:press", "log:leave", "log:release"}));
    log.clear();
    // Dragged off and back on before the release: still the same press, so a click.
    press({960, 540});
    moveMouse({10, 10});
    moveMouse({960, 540});
    release({960, 540});
    EXPECT_EQ(log.back(), "log:click");
}

TEST_F(UiFixture, NonInteractableButtonGetsNoClickButStillPresses) {
    load(kButtonScene);
    Button& button = *find("Canvas/Play").getComponent<Button>();
    // Switching interaction off withholds the click and sets the tint to disabledColor, which a
    // press then leaves alone. Enter, press and release still arrive.
    button.setInteractable(false);
    EXPECT_EQ(find("Canvas/Play").getComponent<Image>()->tint(), (Color{1, 1, 1, 0.25f}));
    click({960, 540});
    EXPECT_EQ(log, (std::vector<std::string>{"log:enter", "log:press", "log:release"}));
    EXPECT_EQ(find("Canvas/Play").getComponent<Image>()->tint(), (Color{1, 1, 1, 0.25f})) << "no press tint";
    log.clear();
    button.setInteractable(true);
    click({960, 540});
    // There is no second enter, because the mouse has rested on the button since the first click.
    EXPECT_EQ(log, (std::vector<std::string>{"log:press", "log:release", "log:click"}));
}

TEST_F(UiFixture, ClickWithinOneFrameCounts) {
    load(kButtonScene);
    // Both calls land before a single frame, which finds the button already up again. Looking only
    // at the final state would miss the press.
    eng->input().mousePress({960, 540});
    eng->input().mouseRelease({960, 540});
    eng.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"log:enter", "log:press", "log:release", "log:click"}));
}

// Filters: "Veil" covers the whole canvas over "Under"; it accepts only points inside "Hole".
struct OnlyInside : Component, RaycastFilter {
    Ref<RectTransform> allowed;
    bool isRaycastLocationValid(Vec2 p, const Camera* camera) const override {
        // With allowed unset the filter refuses every point, so the graphic it guards cannot be
        // hit.
        return allowed && allowed->containsScreenPoint(p, camera);
    }
    static void describe(TypeBuilder<OnlyInside>& t) { t.field("allowed", &OnlyInside::allowed); }
};
struct NeverHit : Component, RaycastFilter {
    bool isRaycastLocationValid(Vec2, const Camera*) const override { return false; }
};

constexpr const char* kVeilScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Under", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image"}, {"type": "Probe", "label": "under"}]},
    {"name": "Hole", "rect": {"anchoredPosition": [-500, 0], "sizeDelta": [200, 200]}},
    {"name": "Veil", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"type": "Image"}, {"type": "Probe", "label": "veil"}, {"type": "OnlyInside", "allowed": "Canvas/Hole"}],
     "children": [{"name": "Badge", "rect": {"anchoredPosition": [500, 0], "sizeDelta": [100, 100]},
                   "components": [{"type": "Image"}, {"type": "Probe", "label": "badge"}]}]}]}]})";

TEST_F(UiFixture, RaycastFiltersLetThePointerThroughWhereTheyRefuse) {
    // kVeilScene names OnlyInside as a component type, so the type has to be registered before the
    // scene loads.
    ComponentRegistry::instance().add<OnlyInside>();
    ComponentRegistry::instance().add<NeverHit>();
    load(kVeilScene);
    click({460, 540}); // inside the hole: the veil takes it
    click({1200, 300}); // outside: through to the element below
    click({1460, 540}); // the veil's child is filtered by the veil too
    // (The mouse rested over "Under" before the first click.)
    EXPECT_EQ(log, (std::vector<std::string>{"under.exit", "veil.enter", "veil.down", "veil.up", "veil.click", "veil.exit",
                                             "under.enter", "under.down", "under.up", "under.click", "under.down", "under.up",
                                             "under.click"}))
        << "and the veil's badge never sees the pointer";
    log.clear();

    find("Canvas/Veil").getComponent<OnlyInside>()->setEnabled(false);
    EXPECT_EQ(hitName({1200, 300}), "Veil") << "a disabled filter decides nothing";
    // OnlyInside is still disabled, so this refusal is NeverHit's alone. The pointer now goes
    // through to Under even at the hole, where the veil took it before.
    find("Canvas/Veil").addComponent<NeverHit>();
    EXPECT_EQ(hitName({460, 540}), "Under");
}

// Id -1 stands for the mouse, the others for fingers. The answer follows a mouse move or a new
// touch at once, without a frame; the lifting of a finger shows only after a frame has passed.
TEST_F(UiFixture, OverUiForMouseAndEachFinger) {
    load(kButtonScene);
    Input& in = eng->input();
    in.mouseMove({960, 540});
    EXPECT_TRUE(ui->isPointerOverUi(-1));
    in.mouseMove({10, 10});
    EXPECT_FALSE(ui->isPointerOverUi(-1));

    in.touchBegin(3, {960, 540});
    in.touchBegin(4, {10, 10});
    EXPECT_TRUE(ui->isPointerOverUi(3));
    EXPECT_FALSE(ui->isPointerOverUi(4));
    EXPECT_FALSE(ui->isPointerOverUi(5)) << "no such finger";
    eng.frames(1);
    in.touchEnd(3, {960, 540});
    EXPECT_TRUE(ui->isPointerOverUi(3)) << "still there in the frame it lifts";
    eng.frames(1);
    EXPECT_FALSE(ui->isPointerOverUi(3));
}

// Two fingers act side by side, each with its own target, and within a frame their events come out
// finger by finger. Lifting a finger also ends its hover, so a.exit#2 follows the click. Finger 1
// lifts away from B, so its exit comes first and no click follows.
TEST_F(UiFixture, EachFingerHasItsOwnPressAndHover) {
    load(kOverlapScene);
    Input& in = eng->input();
    in.touchBegin(1, {1110, 540}); // B
    in.touchBegin(2, {900, 540});  // A
    eng.frames(1);
    in.touchMove(2, {920, 540}); // still A
    eng.frames(1);
    in.touchEnd(1, {10, 10}); // B's finger lifts away from it: up, no click
    in.touchEnd(2, {920, 540});
    eng.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter#1", "b.down#1", "a.enter#2", "a.down#2", "b.exit#1", "b.up#1",
                                             "a.up#2", "a.click#2", "a.exit#2"}));
    log.clear();
    in.touchBegin(7, {1110, 540});
    in.touchEnd(7, {1110, 540}); // began and ended between two frames
    eng.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b.enter#7", "b.down#7", "b.up#7", "b.click#7", "b.exit#7"}));
}

// The caption spans 860 to 1060 and the button 810 to 1110. Both lead to the same probe, so hover
// goes by the listener found, not by the graphic hit.
TEST_F(UiFixture, EventsGoToTheNearestListenerAboveTheHitGraphic) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Button", "rect": {"sizeDelta": [300, 100]}, "components": [{"type": "Image"}, {"type": "Probe", "label": "button"}],
       "children": [{"name": "Caption", "rect": {"sizeDelta": [200, 50]}, "components": [{"type": "Image"}]}]}]}]})");
    click({960, 540}); // on the caption, which has no listener of its own
    moveMouse({1080, 540}); // onto the button's own image: the same target, so no exit or enter
    EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "button.down", "button.up", "button.click"}));
}

struct RepaintCounter : Component, UiRepaintListener {
    int calls = 0;
    void onUiRepaint() override { ++calls; }
};

// Three frames make 6 calls, and two more at time scale 0 bring the count to 10. A disabled
// component is passed over, so it stays there.
TEST_F(UiFixture, RepaintCallsComeTwicePerFrameEvenWhenPaused) {
    load(kButtonScene);
    auto& counter = find("Canvas/Play").addComponent<RepaintCounter>();
    eng.frames(3);
    EXPECT_EQ(counter.calls, 6);
    eng->clock().setTimeScale(0);
    eng.frames(2);
    EXPECT_EQ(counter.calls, 10);
    counter.setEnabled(false);
    eng.frames(1);
    EXPECT_EQ(counter.calls, 10);
}

// The button is destroyed between press and release. Neither release nor leave may reach it, and
// with it gone nothing is left under the mouse.
TEST_F(UiFixture, DestroyedTargetsDropOutOfPressAndHover) {
    load(kButtonScene);
    press({960, 540});
    eng->world().destroy(&find("Canvas/Play"));
    eng.frames(1);
    release({960, 540});
    EXPECT_EQ(log, (std::vector<std::string>{"log:enter", "log:press"}));
    EXPECT_FALSE(ui->isPointerOverUi(-1));
}

// A handler that changes the tree while the frame's pointers are being handled.
struct TreeChanger : Component, PointerListener {
    // Must be set before a press arrives, since calling an empty std::function throws.
    std::function<void()> onDown;
    void onPointerDown(const PointerEvent&) override { onDown(); }
};

// Both touches begin before the same frame, which handles finger 1 first. Its press on C changes
// B, and finger 2, at 1110 where B lies over A, must be tested against the changed tree: with B
// hidden or moved it gets A. Working out all hits before running the handlers would break this.
TEST_F(UiFixture, AFingerAfterAHandlerSeesWhatTheHandlerChanged) {
    struct Case {
        const char* label;
        std::function<void(GameObject& b)> change;
        std::vector<std::string> second; // what the second finger, over B, gets
    };
    const Case cases[] = {
        {"hidden", [](GameObject& b) { b.setActive(false); }, {"a.enter#2", "a.down#2"}},
        {"moved away", [](GameObject& b) { b.transform().setLocalPosition({-700, 300, 0}); }, {"a.enter#2", "a.down#2"}},
        {"left alone", [](GameObject&) {}, {"b.enter#2", "b.down#2"}},
    };
    for (const Case& c : cases) {
        load(kOverlapScene);
        GameObject& b = find("Canvas/B");
        // The lambda refers to this pass's c and b, so the press that runs it has to come before
        // the pass ends.
        find("Canvas/A/C").addComponent<TreeChanger>().onDown = [&] { c.change(b); };
        Input& in = eng->input();
        in.touchBegin(1, {785, 540}); // C, whose press changes B
        in.touchBegin(2, {1110, 540});
        eng.frames(1);
        std::vector<std::string> expected{"c.enter#1", "c.down#1"};
        expected.insert(expected.end(), c.second.begin(), c.second.end());
        EXPECT_EQ(log, expected) << c.label;
        // Both fingers are lifted here because the next case begins touches 1 and 2 again.
        in.touchEnd(1, {785, 540});
        in.touchEnd(2, {1110, 540});
        eng.frames(1);
    }
}

} // namespace
} // namespace ui_test
