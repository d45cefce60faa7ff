/*
 * Checks the order in which components get their callbacks, from scene load through frames to
 * destruction. Recorder and RoutineUser write a line into a shared event list through a global
 * pointer that the fixture sets and clears around each test, and the tests compare that list with
 * the exact sequence expected. Scenes are written as JSON and loaded, or objects are built
 * directly in the world, and frames are then stepped by hand.
 */
#include "support/TestEngine.h"

#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* g_events = nullptr;
// The pointer is not checked, so a recording component may only get callbacks between SetUp and
// TearDown.
void note(const std::string& s) { g_events->push_back(s); }

struct Recorder : Component {
    std::string label = "r";
    void onFirstPass() override { note(label + ".first"); }
    void onSecondPass() override { note(label + ".second"); }
    void onFrame() override { note(label + ".frame"); }
    void onLateFrame() override { note(label + ".late"); }
    void onEnabled() override { note(label + ".enabled"); }
    void onDisabled() override { note(label + ".disabled"); }
    void onDestroyed() override { note(label + ".destroyed"); }
    static void describe(TypeBuilder<Recorder>& t) { t.field("label", &Recorder::label); }
};

struct RoutineUser : Component {
    std::string label = "u";
    Routine waitGame(double s) {
        note(label + ".start");
        co_await seconds(s);
        note(label + ".after");
    }
    Routine waitReal(double s) {
        co_await realSeconds(s);
        note(label + ".real");
    }
    Routine perFrame() {
        for (;;) {
            note(label + ".tick");
            co_await nextFrame();
        }
    }
    void onFrame() override { note(label + ".frame"); }
    void onLateFrame() override { note(label + ".late"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events = &events;
        // Scene files name their components by type, so Recorder has to be registered before a
        // scene using it is loaded.
        ComponentRegistry::instance().add<Recorder>();
        eng.start();
    }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
    testing_support::TestEngine eng{"lifecycle"};
};

TEST_F(LifecycleTest, SceneStartRunsEveryFirstPassBeforeAnySecondPass) {
    eng.write("scenes/s.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}],
         "children": [{"name": "B", "components": [{"type": "Recorder", "label": "b"}]}]},
        {"name": "C", "components": [{"type": "Recorder", "label": "c"}]}]})");
    std::string error;
    ASSERT_TRUE(eng->scenes().loadNow("s", &error)) << error;
    // First pass and enabling come as a pair for each object, parent before child and root after
    // root. The second passes start only when the last pair is done.
    std::vector<std::string> expected{"a.first", "a.enabled", "b.first", "b.enabled", "c.first",
                                      "c.enabled", "a.second", "b.second", "c.second"};
    EXPECT_EQ(events, expected);
}

struct Seeker : Component {
    std::string lookFor;
    bool found = false;
    // The lookup happens during the first pass itself, so the result shows what was already
    // findable at that moment.
    void onFirstPass() override { found = world().find(lookFor) != nullptr; }
    static void describe(TypeBuilder<Seeker>& t) { t.field("lookFor", &Seeker::lookFor); }
};

TEST_F(LifecycleTest, FirstPassFindsObjectsPlacedWithIt) {
    ComponentRegistry::instance().add<Seeker>();
    eng.write("scenes/s.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Seeker", "lookFor": "Grid"}]},
        {"name": "Grid", "children": [{"name": "Tiles", "components": [{"type": "Seeker", "lookFor": "Hidden"}]}]},
        {"name": "Off", "active": false, "children": [{"name": "Hidden"}]}]})");
    ASSERT_TRUE(eng->scenes().loadNow("s"));
    EXPECT_TRUE(eng->world().find("A")->getComponent<Seeker>()->found) << "a later root is already active";
    EXPECT_FALSE(eng->world().find("Grid/Tiles")->getComponent<Seeker>()->found) << "inactive objects stay hidden";
}

TEST_F(LifecycleTest, InactiveObjectGetsItsPassesWhenFirstActivated) {
    GameObject& o = eng->world().createObject("o");
    // Deactivated before the component is added, so nothing is logged under the default label.
    o.setActive(false);
    auto& r = o.addComponent<Recorder>();
    r.label = "x";
    eng.frames(2);
    EXPECT_TRUE(events.empty());
    o.setActive(true);
    // Both events come from inside setActive, with no frame run; the second pass waits for the
    // next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"x.first", "x.enabled"}));
    eng.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"x.first", "x.enabled", "x.second", "x.frame", "x.late"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsSecondPassWhenFirstEnabled) {
    GameObject& o = eng->world().createObject("o");
    auto& r = o.addComponent<Recorder>();
    r.setEnabled(false);
    // Drops what adding and disabling logged. The first pass ran back then, which is why r.first
    // is missing from the list expected below.
    events.clear();
    eng.frames(1);
    EXPECT_TRUE(events.empty());
    r.setEnabled(true);
    eng.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"r.enabled", "r.second", "r.frame", "r.late"}));
}

TEST_F(LifecycleTest, LateFrameRunsAfterRoutines) {
    GameObject& o = eng->world().createObject("o");
    auto& u = o.addComponent<RoutineUser>();
    eng.frames(1);
    events.clear();
    u.startRoutine(u.perFrame());
    EXPECT_EQ(events, (std::vector<std::string>{"u.tick"})) << "first step runs inside the start call";
    eng.frames(1);
    // The first tick is from the start call. The frame then adds three events: the component's own
    // frame, the routine's resumption, and the late frame.
    EXPECT_EQ(events, (std::vector<std::string>{"u.tick", "u.frame", "u.tick", "u.late"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& o = eng->world().createObject("o");
    auto& r = o.addComponent<Recorder>();
    // Refs are used because they can be asked after the destroy whether their target still exists,
    // which a plain reference cannot.
    Ref<GameObject> ref(o);
    Ref<Recorder> cref(r);
    eng.frames(1);
    eng->world().destroy(&o);
    EXPECT_TRUE(ref) << "still there for the rest of the frame";
    eng.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_EQ(events.back(), "r.destroyed");
}

} // namespace
