// The scroll view (drag, its ends, the normalized position, content that fits), the rectangular
// clip mask (what is drawn and hit outside it), and the world-space label (the UI label's layout in world units, centred on its object, following its scale).

#include "UiFixture.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WorldLabel.h"

namespace ui_test {
namespace {

// A 1920 x 1080 canvas with a viewport 400 high in its middle and content `height` tall below it.
std::string scrollScene(int height) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
      "children": [{"name": "View", "rect": {"sizeDelta": [600, 400]},
        "components": [{"type": "Image"}, {"type": "ScrollView", "content": "Canvas/View/Content"}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                      "sizeDelta": [600, )" + std::to_string(height) + R"(]}}]}]}]})";
}

class ScrollViewTest : public UiFixture {
protected:
    ScrollView& scroll() { return *find("Canvas/View").getComponent<ScrollView>(); }
    float contentY() { return find("Canvas/View/Content").getComponent<RectTransform>()->anchoredPosition().y; }
    void drag(Vec2 from, Vec2 to) {
        press(from);
        moveMouse({(from.x + to.x) / 2, (from.y + to.y) / 2});
        moveMouse(to);
        release(to);
    }
};

TEST_F(ScrollViewTest, ADragMovesTheContentWithThePointerAndStopsAtItsEnds) {
    load(scrollScene(1000)); // 600 units to scroll
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 1.f) << "it starts at the top";
    drag({960, 500}, {960, 650});
    EXPECT_NEAR(contentY(), 150, 0.5f) << "the content follows the finger up";
    EXPECT_NEAR(scroll().verticalNormalizedPosition(), 0.75f, 1e-3f);
    drag({960, 400}, {960, 1000});
    EXPECT_NEAR(contentY(), 600, 0.5f) << "no further than the bottom";
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 0.f);
    drag({960, 700}, {960, 100});
    EXPECT_FLOAT_EQ(contentY(), 0) << "no further than the top";
}

TEST_F(ScrollViewTest, TheNormalizedPositionIsClampedAndContentThatFitsStays) {
    load(scrollScene(1000));
    scroll().setVerticalNormalizedPosition(-3);
    EXPECT_FLOAT_EQ(contentY(), 600);
    scroll().setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(contentY(), 300);
    load(scrollScene(300));
    scroll().setVerticalNormalizedPosition(0);
    drag({960, 500}, {960, 700});
    EXPECT_FLOAT_EQ(contentY(), 0);
    EXPECT_FLOAT_EQ(scroll().verticalNormalizedPosition(), 1.f);
}

// A 400 x 200 clip window in the middle of the canvas over a 1000 x 1000 picture: only the
// window's share is drawn, and the picture is hit only through it.
constexpr const char* kClipScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
  "children": [{"name": "Window", "rect": {"sizeDelta": [400, 200]}, "components": [{"type": "RectMask"}],
    "children": [{"name": "Picture", "rect": {"sizeDelta": [1000, 1000]}, "components": [{"type": "Image"}]}]}]}]})";

class ClipTest : public UiFixture {
protected:
    float drawnArea() {
        backend.triangles.clear();
        backend.beginFrame();
        ui->draw(backend);
        return backend.area();
    }
    RecordingBackend backend;
};

TEST_F(ClipTest, ARectMaskDrawsAndHitsOnlyWhatLiesInsideIt) {
    load(kClipScene);
    EXPECT_NEAR(drawnArea(), 400 * 200, 2);
    EXPECT_EQ(hitName({960, 540}), "Picture");
    EXPECT_EQ(hitName({960, 540 + 300}), "") << "outside the window the picture takes no taps";
    find("Canvas/Window").getComponent<RectMask>()->setEnabled(false);
    EXPECT_NEAR(drawnArea(), 1000 * 1000, 2);
    EXPECT_EQ(hitName({960, 540 + 300}), "Picture");
}

// Clipped and unclipped graphics in turn, at different depths: each keeps to its own window.
TEST_F(ClipTest, EachGraphicIsClippedByItsOwnAncestorsOnly) {
    load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1920, 1080]}],
      "children": [
        {"name": "Window", "rect": {"sizeDelta": [400, 200]}, "components": [{"type": "RectMask"}], "children": [
          {"name": "Picture", "rect": {"sizeDelta": [1000, 1000]}, "components": [{"type": "Image"}], "children": [
            {"name": "Inner", "rect": {"sizeDelta": [1000, 100]}, "components": [{"type": "Image"}]}]},
          {"name": "Band", "rect": {"sizeDelta": [100, 1000]}, "components": [{"type": "Image"}]}]},
        {"name": "Free", "rect": {"anchoredPosition": [0, 400], "sizeDelta": [300, 100]}, "components": [{"type": "Image"}]},
        {"name": "Small", "rect": {"anchoredPosition": [0, -400], "sizeDelta": [300, 100]}, "components": [{"type": "RectMask"}],
         "children": [{"name": "Wide", "rect": {"sizeDelta": [1000, 1000]}, "components": [{"type": "Image"}]}]}]}]})");
    // Picture and its child Inner (400 x 100) and Band (100 x 200) inside Window; Free whole;
    // Wide cut to Small.
    EXPECT_NEAR(drawnArea(), 400 * 200 + 400 * 100 + 100 * 200 + 300 * 100 + 300 * 100, 4);
}

TEST_F(UiFixture, AWorldLabelIsLaidOutInWorldUnitsAroundItsObject) {
    load(R"({"objects": [{"name": "Name", "transform": {"position": [3, -2, 0]},
        "components": [{"type": "WorldLabel", "text": "Countryside", "fontSize": 2}]},
      {"name": "Small", "components": [{"type": "WorldLabel", "text": "Countryside", "fontSize": 1}]}]})");
    const auto& big = *find("Name").getComponent<WorldLabel>();
    const auto& small = *find("Small").getComponent<WorldLabel>();
    const Vec2 size = big.size();
    EXPECT_GT(size.x, 8) << "eleven letters of two units per em";
    EXPECT_LT(size.x, 24);
    EXPECT_NEAR(size.x, 2 * small.size().x, 0.1f * size.x) << "twice the size, twice the width";
    Bounds b = big.bounds();
    EXPECT_NEAR(b.center.x, 3, 1e-3);
    EXPECT_NEAR(b.center.y, -2, 1e-3);
    EXPECT_NEAR(b.size().x, size.x, 1e-3);
    find("Name").transform().setLocalScale({0.5f, 0.5f, 1});
    EXPECT_NEAR(big.bounds().size().x, size.x / 2, 1e-3) << "it follows its object's scale";
}

} // namespace
} // namespace ui_test
