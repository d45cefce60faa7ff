// A component that sleeps out of the every-frame step keeps its place in the dispatch order: on
// waking it runs exactly where it ran before, never at the end.

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::string* g_order = nullptr;

struct Sleeper : Component {
    std::string label = "?";
    std::function<void()> duringFrame; // runs inside this component's frame, after it is noted
    void onFrame() override {
        *g_order += label;
        if (duringFrame) duringFrame();
    }
    void sleep() { sleepFrames(); }
    void sleepUntilMoved(const uint64_t& version) { sleepFramesUntilMoved(version); }
    void wake() { wakeFrames(); }
};

class FrameSleepTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_order = &order;
        eng.start();
        fresh();
    }
    void TearDown() override { g_order = nullptr; }
    /// Four new sleepers a, b, c, d taking part in the frames, in that order, and no others.
    void fresh() {
        for (Sleeper* s : sleepers) eng->world().destroy(&s->gameObject());
        sleepers.clear();
        for (const char* label : {"a", "b", "c", "d"}) {
            Sleeper& s = eng->world().createObject(label).addComponent<Sleeper>();
            s.label = label;
            sleepers.push_back(&s);
        }
        eng.frames(1); // second passes: all four take part
        order.clear();
    }
    /// The labels of the next frame's calls, in order.
    std::string frame() {
        order.clear();
        eng.frames(1);
        return order;
    }
    Sleeper& at(char label) { return *sleepers[label - 'a']; }

    std::string order;
    std::vector<Sleeper*> sleepers;
    testing_support::TestEngine eng{"frame-sleep"};
};

TEST_F(FrameSleepTest, WakingPutsItBackInItsPlace) {
    at('b').sleep();
    EXPECT_EQ(frame(), "acd");
    EXPECT_EQ(frame(), "acd");
    at('b').wake();
    EXPECT_EQ(frame(), "abcd");
}

TEST_F(FrameSleepTest, WokenDuringTheSweepRunsInThatSweepOnlyWhenItsPlaceIsStillAhead) {
    struct Case {
        char sleeper, waker;
        const char* firstFrame; // the frame in which the waker wakes it
    };
    for (const Case& c : {Case{'c', 'a', "abcd"}, Case{'b', 'd', "acd"}, Case{'d', 'c', "abcd"}, Case{'a', 'b', "bcd"}}) {
        SCOPED_TRACE(std::string("sleeper ") + c.sleeper + ", waker " + c.waker);
        for (Sleeper* s : sleepers) {
            s->wake();
            s->duringFrame = nullptr;
        }
        at(c.sleeper).sleep();
        at(c.waker).duringFrame = [&, c] {
            at(c.sleeper).wake();
            at(c.waker).duringFrame = nullptr;
        };
        EXPECT_EQ(frame(), c.firstFrame);
        EXPECT_EQ(frame(), "abcd");
    }
}

TEST_F(FrameSleepTest, ASleeperOnANumberWakesInItsPlaceOnceTheNumberMoves) {
    struct Case {
        const char* change;
        char mover;             // moves the number inside its own frame
        uint64_t to;            // what the number reads after the move
        const char* firstFrame; // the frame of the move
        const char* nextFrame;
    };
    const Case cases[] = {
        {"moved before its place", 'a', 8, "abcd", "acd"},
        {"moved after its place", 'd', 8, "acd", "abcd"},
        {"written with the same value", 'a', 7, "acd", "acd"},
    };
    uint64_t version = 0; // outlives every sleeper that watches it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        fresh();
        version = 7;
        at('b').duringFrame = [&] { at('b').sleepUntilMoved(version); }; // back to sleep at every frame
        at('b').sleepUntilMoved(version);
        EXPECT_EQ(frame(), "acd");
        at(c.mover).duringFrame = [&, c] {
            version = c.to;
            at(c.mover).duringFrame = nullptr;
        };
        EXPECT_EQ(frame(), c.firstFrame);
        EXPECT_EQ(frame(), c.nextFrame);
        EXPECT_EQ(frame(), "acd");
        at('b').wake();
        EXPECT_EQ(frame(), "abcd") << "woken by hand as well";
        at('b').duringFrame = nullptr;
    }
}

TEST_F(FrameSleepTest, SleepingDuringTheSweepSkipsItsPlaceFromThatSweepOn) {
    at('a').duringFrame = [&] {
        at('c').sleep();
        at('a').duringFrame = nullptr;
    };
    EXPECT_EQ(frame(), "abd");
    EXPECT_EQ(frame(), "abd");
}

TEST_F(FrameSleepTest, DisablingEndsTheSleepAndEnablingRejoinsAtTheEndAsEver) {
    const std::vector<std::pair<const char*, std::function<void(Sleeper&)>>> changes = {
        {"disabled and enabled",
         [](Sleeper& s) {
             s.setEnabled(false);
             s.setEnabled(true);
         }},
        {"deactivated and activated", [](Sleeper& s) {
             s.gameObject().setActive(false);
             s.gameObject().setActive(true);
         }}};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        fresh();
        at('b').sleep();
        change(at('b'));
        EXPECT_EQ(frame(), "acdb");
        at('b').sleep();
        EXPECT_EQ(frame(), "acd");
        at('b').wake();
        EXPECT_EQ(frame(), "acdb");
    }
}

TEST_F(FrameSleepTest, ASleeperKeepsItsPlaceWhenTheListIsCompacted) {
    // Many destroyed neighbours make the dispatch list close its gaps; the sleeper must come
    // back between the same neighbours, and its sleep must survive the move.
    std::vector<GameObject*> filler;
    for (int i = 0; i < 64; ++i) {
        Sleeper& s = eng->world().createObject("filler").addComponent<Sleeper>();
        s.label = "";
        filler.push_back(&s.gameObject());
    }
    for (char l : {'a', 'b', 'c', 'd'}) at(l).setEnabled(false), at(l).setEnabled(true); // after the filler
    eng.frames(1);
    at('c').sleep();
    for (GameObject* o : filler) eng->world().destroy(o);
    EXPECT_EQ(frame(), "abd");
    EXPECT_EQ(frame(), "abd") << "still asleep after the gaps closed";
    at('c').wake();
    EXPECT_EQ(frame(), "abcd");
}

TEST_F(FrameSleepTest, SleepBeforeTakingPartHasNoEffect) {
    Sleeper& e = eng->world().createObject("e").addComponent<Sleeper>();
    e.label = "e";
    e.sleep(); // no second pass yet: not in the frames to leave
    EXPECT_EQ(frame(), "abcde");
}

} // namespace
