// A pointer that rests keeps what it found under it from frame to frame: after each kind of
// change it must hover what a fresh look at the screen finds there, with the enter and exit
// events that go with it.

#include "UiFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

#include <cctype>
#include <functional>

namespace ui_test {
namespace {

// A, then B over its right half (B lets the pointer through while its gate is shut).
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "A", "rect": {"sizeDelta": [400, 100]}, "components": [{"type": "Image"}, {"type": "Probe", "label": "a"}]},
    {"name": "B", "rect": {"anchoredPosition": [100, 0], "sizeDelta": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Probe", "label": "b"}]}]}]})";

constexpr Vec2 kOverBoth{1100, 540};

struct Gate : Component, RaycastFilter {
    bool open = true;
    bool isRaycastLocationValid(Vec2, const Camera*) const override { return open; }
};

class RestingPointer : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        load(kScene);
        gate = &b().addComponent<Gate>();
        moveMouse(kOverBoth);
        eng.frames(2);
    }

public:
    GameObject& a() { return find("Canvas/A"); }
    GameObject& b() { return find("Canvas/B"); }
    RectTransform& rectOf(GameObject& o) { return *o.getComponent<RectTransform>(); }
    void frame() { eng.frames(1); }
    void screen(Vec2 size) { setScreen(size); }
    void mouseTo(Vec2 p) { eng->input().mouseMove(p); }

    /// The probe the enter and exit events so far leave under the mouse.
    std::string hovered() const {
        std::string now;
        for (const std::string& e : log) {
            if (e.ends_with(".enter")) now = e.substr(0, e.size() - 6);
            if (e.ends_with(".exit") && now == e.substr(0, e.size() - 5)) now.clear();
        }
        return now;
    }
    /// What a fresh look finds at the mouse.
    std::string underMouse() {
        Graphic* g = ui->raycast(eng->input().mousePosition());
        const Probe* p = g ? g->gameObject().getComponent<Probe>() : nullptr;
        return p ? p->label : "";
    }

    Gate* gate = nullptr;
};

struct Change {
    std::string what;
    std::function<void(RestingPointer&)> apply;
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

class RestingPointerChange : public RestingPointer, public ::testing::WithParamInterface<Change> {};

TEST_P(RestingPointerChange, HoversWhatAFreshLookFinds) {
    ASSERT_EQ(hovered(), "b");
    GetParam().apply(*this);
    frame();
    EXPECT_EQ(hovered(), underMouse()) << GetParam().what;
    EXPECT_NE(hovered(), "b") << GetParam().what << ": the change shows";
    const auto events = log;
    eng.frames(2);
    EXPECT_EQ(log, events) << GetParam().what << ": no more events while all rests";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RestingPointerChange,
    ::testing::Values(
        Change{"pointer moved onto A alone", [](RestingPointer& t) { t.mouseTo({900, 540}); }},
        Change{"B hidden", [](RestingPointer& t) { t.b().setActive(false); }},
        Change{"B moved", [](RestingPointer& t) { t.rectOf(t.b()).setAnchoredPosition({600, 0}); }},
        Change{"B resized", [](RestingPointer& t) { t.rectOf(t.b()).sizeDelta = {50, 100}; }},
        Change{"B scaled down", [](RestingPointer& t) { t.b().transform().setLocalScale({0.1f, 1, 1}); }},
        Change{"canvas resized", [](RestingPointer& t) { t.screen({1280, 720}); }},
        Change{"B no raycast target", [](RestingPointer& t) { t.b().getComponent<Image>()->raycastTarget = false; }},
        Change{"B's image disabled", [](RestingPointer& t) { t.b().getComponent<Image>()->setEnabled(false); }},
        Change{"siblings reordered",
               [](RestingPointer& t) {
                   GameObject &a = t.a(), &canvas = *a.parent();
                   a.setParent(&t.b());
                   a.setParent(&canvas);
               }},
        Change{"B's gate shut", [](RestingPointer& t) { t.gate->open = false; }},
        Change{"a refusing filter added", [](RestingPointer& t) { t.b().addComponent<Gate>().open = false; }}),
    [](const ::testing::TestParamInfo<Change>& info) {
        std::string name;
        for (char ch : info.param.what) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(RestingPointer, StillPointerOverStillUiSendsNothingAndClicksAsBefore) {
    log.clear();
    eng.frames(3);
    EXPECT_TRUE(log.empty());
    click(kOverBoth);
    EXPECT_EQ(log, (std::vector<std::string>{"b.down", "b.up", "b.click"}));
    // Moved off and back within the kept candidates: exit and enter again.
    log.clear();
    moveMouse({900, 540});
    moveMouse(kOverBoth);
    EXPECT_EQ(log, (std::vector<std::string>{"b.exit", "a.enter", "a.exit", "b.enter"}));
}

} // namespace
} // namespace ui_test
