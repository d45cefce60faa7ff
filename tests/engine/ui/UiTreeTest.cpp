// The UI keeps each canvas's elements between passes: after every kind of change it must draw,
// hit and repaint exactly what a UI that never saw the canvas before does.

#include "UiFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRepaintListener.h"
#include "engine/ui/UiTree.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

namespace ui_test {
namespace {

// Logs its label on each repaint call, so the log gives both which listeners ran and in what
// order.
struct Painter : Component, UiRepaintListener {
    std::string label = "painter";
    void onUiRepaint() override { note(label); }
    static void describe(TypeBuilder<Painter>& t) { t.field("label", &Painter::label); }
};

Image& imageOf(GameObject* o) { return *o->getComponent<Image>(); }
Painter& painterOf(GameObject* o) { return *o->getComponent<Painter>(); }

// What a UI shows of the scene: the triangles it draws, the element on top at each point of a
// grid over the screen, and the repaint listeners it calls.
struct Seen {
    std::vector<std::string> drawn, hits, repainted;
    bool operator==(const Seen&) const = default;
};

// Positions are rounded to a sixteenth of a pixel, so float noise between two UIs does not count
// as a difference: 10.02 and 10.0 both give 160. Only position and colour go in. The texture id
// stays out, so two UIs may number their textures differently and still compare equal.
std::string str(const RecordingBackend::Triangle& t) {
    std::ostringstream s;
    for (const RenderVertex& v : t.v)
        s << std::lround(v.position.x * 16) << ',' << std::lround(v.position.y * 16) << ' ' << v.color.r << ','
          << v.color.g << ',' << v.color.b << ',' << v.color.a << ' ';
    return s.str();
}

class UiTreeTest : public UiFixture {
protected:
    // Builds a canvas with one of each thing the changes need: nested images, a mask, a label, an
    // inactive object and repaint listeners. The frame at the end lets the running UI take in the
    // whole scene before a test touches it.
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &world().createObject("Canvas");
        canvas->addComponent<Canvas>();
        panel = &element("Panel", canvas, {0, 100}, {800, 600}, Color{1, 0, 0, 1});
        a = &element("A", panel, {-200, 0}, {200, 200}, Color{0, 1, 0, 1});
        b = &element("B", panel, {200, 0}, {200, 200}, Color{0, 0, 1, 1});
        window = &element("Window", canvas, {0, -400}, {400, 100});
        window->addComponent<RectMask>();
        // Larger than the 400 by 100 window around it, so the mask really cuts something. Taking
        // the mask away, or moving C out of it, then shows.
        c = &element("C", window, {}, {1000, 300}, Color{1, 1, 1, 0.5f});
        hidden = &element("Hidden", canvas, {600, 400}, {300, 100}, Color{1, 1, 0, 1});
        hidden->setActive(false);
        GameObject& caption = element("Caption", b, {}, {400, 60});
        caption.addComponent<Label>().text = "Go";
        // Hidden gets a listener too although it is inactive, so showing it changes the repaint
        // list as well as the picture.
        for (GameObject* o : {panel, a, hidden}) o->addComponent<Painter>().label = o->name();
        eng.frames(1);
    }

    World& world() { return eng->world(); }
    GameObject& element(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, std::optional<Color> image = {}) {
        GameObject& o = world().createObject(name, parent);
        RectTransform& r = o.addComponent<RectTransform>();
        r.setAnchoredPosition(at);
        r.sizeDelta = size;
        if (image) o.addComponent<Image>().color = *image;
        return o;
    }

    // Asks one UI the three questions in turn: what it draws, what lies under each grid point, and
    // whom it repaints. The backend is new on each call, so its triangles and texture ids start
    // from nothing.
    Seen seenBy(UiSystem& system) {
        Seen seen;
        RecordingBackend backend;
        backend.beginFrame();
        system.draw(backend);
        for (const auto& t : backend.triangles) seen.drawn.push_back(str(t));
        // 32 columns by 27 rows, 864 points. Misses are stored as "" so that the same index means
        // the same point in two results.
        for (float x = 10; x < 1920; x += 60)
            for (float y = 10; y < 1080; y += 40) {
                Graphic* g = system.raycast({x, y});
                seen.hits.push_back(g ? g->gameObject().name() : "");
            }
        // Anything logged earlier, by frames run during the change, must not pass for part of this
        // repaint.
        log.clear();
        system.frameEnd(); // a repaint pass
        seen.repainted = log;
        return seen;
    }
    /// What a UI that meets the canvases only now shows.
    Seen seenAfresh() {
        // This UI is not a subsystem of the engine, so it is handed each canvas here. It dies with
        // the call and carries nothing over to the next comparison.
        UiSystem fresh(shippedFontTable());
        for (Canvas* c : world().findObjectsOfType<Canvas>()) fresh.addCanvas(*c);
        return seenBy(fresh);
    }

    GameObject *canvas = nullptr, *panel = nullptr, *a = nullptr, *b = nullptr, *window = nullptr, *c = nullptr,
               *hidden = nullptr;

public:
    // For the table of changes.
    World& w() { return world(); }
    void frame() { eng.frames(1); }
    void screen(Vec2 size) { setScreen(size); }
    GameObject& make(const std::string& name, GameObject* parent) {
        return element(name, parent, {50, 50}, {100, 100}, Color{0, 1, 1, 1});
    }
    /// Panel, A, B, Window, C, Hidden; anything else: the canvas.
    GameObject* obj(char which) {
        switch (which) {
        case 'P': return panel;
        case 'A': return a;
        case 'B': return b;
        case 'W': return window;
        case 'C': return c;
        case 'H': return hidden;
        default: return canvas;
        }
    }
};

// One row of the table: a name, used for messages and the test's name, and the step that alters
// the scene through the fixture's public helpers.
struct Change {
    std::string what;
    std::function<void(UiTreeTest&)> apply;
};
// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// parameter.
void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

class UiTreeChange : public UiTreeTest, public ::testing::WithParamInterface<Change> {};

// The first look makes the running UI build up what it keeps, so the change meets a UI with
// something to get wrong. The fresh UI is the reference on both sides of the change. The last
// check demands a visible effect; without it a change that did nothing would pass.
TEST_P(UiTreeChange, ShowsWhatAFreshUiShows) {
    const Seen before = seenBy(*ui);
    ASSERT_EQ(before, seenAfresh()) << "before any change";
    GetParam().apply(*this);
    const Seen after = seenBy(*ui);
    EXPECT_EQ(after, seenAfresh()) << GetParam().what;
    EXPECT_NE(after, before) << GetParam().what << ": the change shows";
}

// Each element's placement, bit for bit, as a pass of the tree gives it.
std::vector<std::string> placements(const UiTree& tree) {
    std::vector<std::string> out;
    // Elements are listed in the order the pass visits them, so a wrong order fails the comparison
    // as surely as a wrong number.
    tree.place([&](const UiTree::Element& e, const RectTransform::Placement& p) {
        const float f[] = {p.toScreen.a, p.toScreen.b, p.toScreen.c, p.toScreen.d, p.toScreen.tx,
                           p.toScreen.ty, p.rect.x, p.rect.y, p.rect.width, p.rect.height};
        std::ostringstream s;
        s << e.object->name();
        // Writes the float's bits, so 1.0 reads 3f800000. Default decimal output keeps six digits
        // and would hide a difference in the last bits.
        for (float v : f) s << ' ' << std::hex << std::bit_cast<uint32_t>(v);
        out.push_back(s.str());
    });
    return out;
}

// The kept placements against those of a tree that places everything for the first time, after
// a pass that kept them before the change and with the UI's own frames in between.
TEST_P(UiTreeChange, PlacesEveryElementAsAFreshTreeDoes) {
    Canvas& c = *canvas->getComponent<Canvas>();
    // Passing null leaves nothing to reuse, so the tree is built from the scene. Passing the kept
    // tree, as the loop does, may give back that same tree.
    auto kept = UiTree::current(nullptr, c);
    // The result is thrown away; the pass is run so that the tree holds placements from before the
    // change.
    placements(*kept);
    GetParam().apply(*this);
    // The first round meets the change directly. The second comes after a frame of the UI's own,
    // when nothing new has happened, and must still agree with a fresh tree.
    for (int frames = 0; frames < 2; ++frames) {
        kept = UiTree::current(kept, c);
        const std::vector<std::string> now = placements(*kept);
        EXPECT_EQ(now, placements(*UiTree::current(nullptr, c))) << GetParam().what;
        frame();
    }
}

// The same with the world moving all the while: a Transform outside the canvas is touched before
// every pass, so no pass may take the canvas for resting.
TEST_P(UiTreeChange, PlacesEveryElementAsAFreshTreeDoesWhileTheWorldMoves) {
    GameObject& mover = world().createObject("Mover");
    // The lambda keeps its own counter, so the object goes to x = 1, 2, 3 and on. Each call is a
    // real move, never a repeat of the last position.
    auto nudge = [&, x = 0.f]() mutable { mover.transform().setLocalPosition({x += 1, 0, 0}); };
    Canvas& c = *canvas->getComponent<Canvas>();
    auto kept = UiTree::current(nullptr, c);
    placements(*kept);
    GetParam().apply(*this);
    for (int frames = 0; frames < 2; ++frames) {
        nudge();
        kept = UiTree::current(kept, c);
        const std::vector<std::string> now = placements(*kept);
        // Moves the world again before the reference pass, so that pass too runs just after a
        // change outside the canvas.
        nudge();
        EXPECT_EQ(now, placements(*UiTree::current(nullptr, c))) << GetParam().what;
        frame();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UiTreeChange,
    ::testing::Values(
        Change{"image added", [](UiTreeTest& t) { t.obj('W')->addComponent<Image>(); }},
        Change{"image destroyed", [](UiTreeTest& t) { t.w().destroy(&imageOf(t.obj('A'))), t.frame(); }},
        Change{"image disabled", [](UiTreeTest& t) { imageOf(t.obj('A')).setEnabled(false); }},
        Change{"image disabled and enabled over a frame",
               [](UiTreeTest& t) {
                   // A ends as it began, after a frame in which it was off. B is switched off last
                   // so that the end state differs from the start; otherwise the check that the
                   // change shows would fail.
                   imageOf(t.obj('A')).setEnabled(false);
                   t.frame();
                   imageOf(t.obj('A')).setEnabled(true);
                   imageOf(t.obj('B')).setEnabled(false);
               }},
        Change{"image no raycast target", [](UiTreeTest& t) { imageOf(t.obj('P')).raycastTarget = false; }},
        Change{"repaint listener added", [](UiTreeTest& t) { t.obj('C')->addComponent<Painter>().label = "C"; }},
        Change{"repaint listener disabled", [](UiTreeTest& t) { painterOf(t.obj('A')).setEnabled(false); }},
        Change{"repaint listener destroyed", [](UiTreeTest& t) { t.w().destroy(&painterOf(t.obj('P'))), t.frame(); }},
        Change{"mask disabled", [](UiTreeTest& t) { t.obj('W')->getComponent<RectMask>()->setEnabled(false); }},
        Change{"mask added", [](UiTreeTest& t) { t.obj('B')->addComponent<RectMask>(); }},
        Change{"object hidden", [](UiTreeTest& t) { t.obj('A')->setActive(false); }},
        Change{"object shown", [](UiTreeTest& t) { t.obj('H')->setActive(true); }},
        Change{"object created", [](UiTreeTest& t) { t.make("D", t.obj('P')); }},
        Change{"object copied in", [](UiTreeTest& t) { t.w().instantiate(*t.obj('B'), t.obj('W')); }},
        Change{"object destroyed", [](UiTreeTest& t) { t.w().destroy(t.obj('B')), t.frame(); }},
        Change{"object re-parented out of the mask", [](UiTreeTest& t) { t.obj('C')->setParent(t.obj('P'), false); }},
        Change{"object re-parented off the canvas", [](UiTreeTest& t) { t.obj('P')->setParent(nullptr, false); }},
        Change{"sibling order changed", [](UiTreeTest& t) { t.obj('P')->setParent(t.obj('W')), t.obj('P')->setParent(t.obj('X')); }},
        Change{"rect resized", [](UiTreeTest& t) { t.obj('A')->getComponent<RectTransform>()->sizeDelta = {50, 400}; }},
        Change{"rect moved", [](UiTreeTest& t) { t.obj('W')->getComponent<RectTransform>()->setAnchoredPosition({300, 0}); }},
        Change{"anchors changed", [](UiTreeTest& t) { t.obj('P')->getComponent<RectTransform>()->anchorMin = {0, 0}; }},
        Change{"transform moved", [](UiTreeTest& t) { t.obj('B')->transform().setLocalPosition({-700, 300, 0}); }},
        Change{"transform rotated", [](UiTreeTest& t) { t.obj('P')->transform().setLocalRotation(30); }},
        Change{"transform scaled", [](UiTreeTest& t) { t.obj('B')->transform().setLocalScale({-1, 2, 1}); }},
        Change{"parent's pivot moved", [](UiTreeTest& t) { t.obj('P')->getComponent<RectTransform>()->pivot = {0, 0}; }},
        Change{"parent resized under stretched anchors",
               [](UiTreeTest& t) {
                   // With its anchors apart, A's size follows Panel's. The frame places A that way
                   // first, so the later resize of Panel must reach a child whose own fields have
                   // not changed since.
                   RectTransform& a = *t.obj('A')->getComponent<RectTransform>();
                   a.anchorMin = {0, 0};
                   t.frame();
                   t.obj('P')->getComponent<RectTransform>()->sizeDelta = {1200, 300};
               }},
        Change{"moved and moved back between passes",
               [](UiTreeTest& t) {
                   // Window is back at its old position when the next comparison runs, although a
                   // frame has placed it elsewhere in between. Resizing C gives the change
                   // something to show and needs Window's placement to be right.
                   RectTransform& w = *t.obj('W')->getComponent<RectTransform>();
                   w.setAnchoredPosition({300, 0});
                   t.frame();
                   w.setAnchoredPosition({0, -400});
                   t.obj('C')->getComponent<RectTransform>()->sizeDelta = {500, 300};
               }},
        Change{"colour changed", [](UiTreeTest& t) { imageOf(t.obj('C')).color = {0, 0, 0, 1}; }},
        Change{"canvas scaled", [](UiTreeTest& t) { t.screen({1280, 720}); }},
        Change{"canvas reference changed",
               [](UiTreeTest& t) { t.obj('X')->getComponent<Canvas>()->referenceResolution = {1280, 720}; }},
        Change{"canvas hidden", [](UiTreeTest& t) { t.obj('X')->setActive(false); }},
        Change{"canvas nested in another",
               [](UiTreeTest& t) {
                   // Puts the canvas under another with a different reference resolution, so the
                   // same elements come to be laid out below a second canvas.
                   GameObject& outer = t.w().createObject("Outer");
                   outer.addComponent<Canvas>().referenceResolution = {960, 540};
                   t.obj('X')->setParent(&outer, false);
               }}),
    [](const ::testing::TestParamInfo<Change>& info) {
        // Test names may hold only letters, digits and underscores, so "parent's pivot moved"
        // becomes "parent_s_pivot_moved". Two entries that differ only in other characters would
        // clash. The cast is needed because isalnum is undefined for negative values.
        std::string name;
        for (char ch : info.param.what) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// A pass whose visitor moves what it has already passed (or writes the fields of what comes
// next) leaves the next pass to find it moved.
TEST_F(UiTreeTest, WhatAPassesVisitorMovesIsPlacedAnewByTheNextPass) {
    // The cases are not undone: each starts from the scene the one before left behind, with a new
    // tree.
    struct Case {
        std::string what;
        std::function<void(UiTreeTest&)> duringPass;
    };
    const Case cases[] = {
        {"an element passed moved", [](UiTreeTest& t) { t.obj('P')->transform().setLocalPosition({-300, 0, 0}); }},
        {"an element passed scaled", [](UiTreeTest& t) { t.obj('A')->transform().setLocalScale({2, 2, 1}); }},
        {"an element passed resized", [](UiTreeTest& t) { t.obj('P')->getComponent<RectTransform>()->sizeDelta = {90, 90}; }},
        {"an element to come moved by its anchored position",
         [](UiTreeTest& t) { t.obj('C')->getComponent<RectTransform>()->setAnchoredPosition({40, 40}); }},
    };
    Canvas& c = *canvas->getComponent<Canvas>();
    for (const Case& k : cases) {
        auto kept = UiTree::current(nullptr, c);
        placements(*kept);
        // Nothing has changed since the pass above, so this one runs over placements already kept.
        // The pass below then starts from that state.
        placements(*kept); // a resting pass
        bool done = false;
        kept->place([&](const UiTree::Element& e, const RectTransform::Placement&) {
            // Fires when the pass reaches B. Panel and A are behind it by then and C is still
            // ahead, as the case names say. The flag keeps the change to one per case.
            if (!done && e.object == b) k.duringPass(*this), done = true;
        });
        // The pass that was disturbed is not judged, only the next one: it must not rely on
        // placements that were overtaken while they were being made.
        EXPECT_EQ(placements(*kept), placements(*UiTree::current(nullptr, c))) << k.what;
        frame();
    }
}

// Compares the trees themselves, not their output: moving, rotating, recolouring, new text and a
// new screen size must leave the same tree in use. Showing an object changes which elements there
// are, and that must bring a new one.
TEST_F(UiTreeTest, ElementsAreKeptWhileOnlyPositionsTextsAndColoursChange) {
    Canvas& c = *canvas->getComponent<Canvas>();
    const auto kept = UiTree::current(nullptr, c);
    a->getComponent<RectTransform>()->setAnchoredPosition({10, 20});
    b->transform().setLocalRotation(15);
    // The local canvas reference hides the fixture's member of the same name, hence `this->`.
    imageOf(this->c).color = {0, 0, 1, 1};
    find("Canvas/Panel/B/Caption").getComponent<Label>()->text = "Stop";
    setScreen({1280, 720});
    eng.frames(3);
    EXPECT_EQ(UiTree::current(kept, c), kept);
    hidden->setActive(true);
    EXPECT_NE(UiTree::current(kept, c), kept);
}

// A canvas asked again and again, through a run of screens and settings, scales as a canvas asked
// for the first time does.
TEST_F(UiTreeTest, CanvasScaleFollowsScreenReferenceAndMatch) {
    struct Step {
        Vec2 screen, reference;
        float match;
    };
    // Up to the seventh, each step changes one input from the step before, so a scale kept too
    // long has a place to show. The match counts only where width and height disagree: 1280x720
    // over 1920x1080 is two thirds both ways, but 800x1280 over 1024x768 is 0.78 by width and 1.67
    // by height. An empty screen comes next, then the first settings again.
    const Step steps[] = {{{1920, 1080}, {1920, 1080}, 0.5f}, {{1280, 720}, {1920, 1080}, 0.5f},
                          {{1280, 720}, {1920, 1080}, 1.f},   {{1280, 720}, {1024, 768}, 1.f},
                          {{800, 1280}, {1024, 768}, 1.f},    {{800, 1280}, {1024, 768}, 0.f},
                          {{0, 0}, {1024, 768}, 0.f},         {{1920, 1080}, {1920, 1080}, 0.5f}};
    Canvas& asked = *canvas->getComponent<Canvas>();
    for (const Step& step : steps) {
        setScreen(step.screen);
        asked.referenceResolution = step.reference;
        asked.matchWidthOrHeight = step.match;
        GameObject& other = world().createObject("Fresh");
        Canvas& fresh = other.addComponent<Canvas>();
        fresh.referenceResolution = step.reference;
        fresh.matchWidthOrHeight = step.match;
        // Compared as bits, so even a rounding difference between the kept and the new scale
        // fails.
        EXPECT_EQ(std::bit_cast<uint32_t>(asked.scaleFactor()), std::bit_cast<uint32_t>(fresh.scaleFactor()))
            << step.screen.x << "x" << step.screen.y << " match " << step.match;
        EXPECT_EQ(asked.size(), fresh.size());
        // Removed before the next step, so each step has just one new canvas to compare with.
        world().destroy(&other);
        eng.frames(1);
    }
}

TEST_F(UiTreeTest, ARepaintThatHidesElementsLeavesTheRestOfThePassAsItWas) {
    // Flips its target on each repaint, so successive passes hide A, show it and hide it again.
    // The three passes below go through both states.
    struct Hider : Component, UiRepaintListener {
        GameObject* target = nullptr;
        void onUiRepaint() override {
            note("hider");
            target->setActive(!target->activeSelf());
        }
    };
    panel->addComponent<Hider>().target = a; // before A's painter in the pass
    log.clear();
    ui->frameEnd();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel", "hider"})) << "A hid before its turn";
    // A is inactive as this pass starts and the hider shows it halfway. It is not called: an
    // element shown during a pass waits for the next one.
    log.clear();
    ui->frameEnd();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel", "hider"})) << "A was hidden when the pass began";
    // A is active again from the pass before and gets hidden before its turn, as in the first.
    // Having been shown in between must not let it slip through.
    log.clear();
    ui->frameEnd();
    EXPECT_EQ(log, (std::vector<std::string>{"Panel", "hider"}));
}

} // namespace
} // namespace ui_test
