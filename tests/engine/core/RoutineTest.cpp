/*
 * Checks how routines and timers wait, resume, stop and end. Waiter offers one routine for each
 * behaviour and logs its steps, or counts timer calls, and the tests step frames by hand and
 * compare the log or count. Sixty frames make one second of time, and a routine's first step, like
 * a timer with no initial delay, runs inside the call that starts it. Expected counts therefore
 * often include one entry from before the first frame.
 */
#include "support/TestEngine.h"

#include "engine/core/Reflect.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Waiter : Component {
    std::vector<std::string> log;
    Routine game(double s) {
        co_await seconds(s);
        log.push_back("game");
    }
    Routine real(double s) {
        co_await realSeconds(s);
        log.push_back("real");
    }
    Routine zero() {
        log.push_back("before");
        co_await seconds(0);
        log.push_back("after");
    }
    Routine child() {
        log.push_back("child");
        co_await nextFrame();
        log.push_back("child done");
    }
    Routine parent() {
        log.push_back("parent");
        co_await child();
        log.push_back("parent done");
    }
    // Takes a pointer because the handle is only assigned once startRoutine returns, after the
    // first step has run. It is read after the first wait, when the caller has filled it in.
    Routine stopsItself(RoutineHandle* self) {
        log.push_back("one");
        co_await nextFrame();
        self->stop();
        log.push_back("two"); // runs to the next suspension, then it is gone
        co_await nextFrame();
        log.push_back("never");
    }
    Routine forever() {
        for (;;) {
            log.push_back("tick");
            co_await nextFrame();
        }
    }
    Routine throws() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    void count() { ++counted; }
    int counted = 0;
    // Gives count the name by which startTimer finds it.
    static void describe(TypeBuilder<Waiter>& t) { t.op("count", &Waiter::count); }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng.start();
        w = &eng->world().createObject("w").addComponent<Waiter>();
        // Gets the new component's first frame over with before the test body starts.
        eng.frames(1);
    }
    testing_support::TestEngine eng{"routine"};
    Waiter* w = nullptr;
};

TEST_F(RoutineTest, GameTimeWaitsStopAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    w->startRoutine(w->game(0.5));
    w->startRoutine(w->real(0.5));
    eng->clock().setTimeScale(0);
    // 40 frames are about 0.67 s, enough for the real wait of 0.5 s, while game time stands still.
    eng.frames(40);
    EXPECT_EQ(w->log, (std::vector<std::string>{"real"}));
    eng->clock().setTimeScale(1);
    // 29 frames are about 0.48 s of game time, just short of 0.5; the two after them pass it.
    eng.frames(29);
    EXPECT_EQ(w->log.size(), 1u);
    eng.frames(2);
    EXPECT_EQ(w->log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, ZeroWaitResumesOnTheNextFrame) {
    w->startRoutine(w->zero());
    EXPECT_EQ(w->log, (std::vector<std::string>{"before"}));
    eng.frames(1);
    EXPECT_EQ(w->log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    RoutineHandle h = w->startRoutine(w->parent());
    // The child's first step also runs inside the start call, so both lines are there before a
    // frame passes.
    EXPECT_EQ(w->log, (std::vector<std::string>{"parent", "child"}));
    EXPECT_TRUE(h.running());
    eng.frames(1);
    EXPECT_EQ(w->log, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));
    EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, StopByHandleAndFromInside) {
    RoutineHandle h = w->startRoutine(w->forever());
    eng.frames(2);
    h.stop();
    eng.frames(3);
    // One tick from the start call and one from each of the two frames; the three frames after the
    // stop add none.
    EXPECT_EQ(w->log.size(), 3u);

    w->log.clear();
    RoutineHandle self;
    self = w->startRoutine(w->stopsItself(&self));
    eng.frames(3);
    EXPECT_EQ(w->log, (std::vector<std::string>{"one", "two"}));
    // The stopped routine is gone from the world too, not merely silent.
    EXPECT_EQ(eng->world().routineCount(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationAndDestroyButNotWithDisable) {
    w->startRoutine(w->forever());
    w->setEnabled(false);
    eng.frames(1);
    EXPECT_EQ(w->log.size(), 2u) << "a disabled component's routines keep running";
    w->gameObject().setActive(false);
    eng.frames(2);
    EXPECT_EQ(w->log.size(), 2u);
    EXPECT_EQ(eng->world().routineCount(), 0u);
    w->gameObject().setActive(true);
    // Started again so that the destroy has a live routine to end, since deactivation already
    // ended the earlier one.
    w->startRoutine(w->forever());
    eng->world().destroy(&w->gameObject());
    eng.frames(1);
    EXPECT_EQ(eng->world().routineCount(), 0u);
}

TEST_F(RoutineTest, ATimerOutlivesDeactivationKeepingItsScheduleAndEndsWithDestroy) {
    RoutineHandle timer = w->startTimer("count", 0, 1);
    RoutineHandle routine = w->startRoutine(w->forever());
    eng.frames(30);
    w->gameObject().setActive(false);
    EXPECT_FALSE(routine.running()) << "a routine ends with deactivation";
    EXPECT_TRUE(timer.running());
    eng.frames(60); // 1.5 s since the start: the call at 1 s came while inactive
    // The first call came inside startTimer and the second at 1 s, after 60 of the 90 frames.
    EXPECT_EQ(w->counted, 2);
    w->gameObject().setActive(true);
    eng.frames(30); // 2.0 s: on schedule, not restarted by the reactivation
    // 120 frames in all reach the call due at 2 s. A schedule begun anew at the reactivation, at
    // 1.5 s, would not be due again until 2.5 s if it kept its interval, so the count alone shows
    // which one holds.
    EXPECT_EQ(w->counted, 3);
    eng->world().destroy(&w->gameObject());
    eng.frames(1);
    EXPECT_EQ(eng->world().routineCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectStartsNothing) {
    w->gameObject().setActive(false);
    LogCapture log;
    RoutineHandle h = w->startRoutine(w->forever());
    // The refused start still returns a handle, which can be asked and simply reports that nothing
    // is running.
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(w->log.empty());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineNotTheGame) {
    LogCapture log;
    w->startRoutine(w->throws());
    eng.frames(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "boom"));
    EXPECT_EQ(eng->world().routineCount(), 0u);
}

TEST_F(RoutineTest, TimersFireOnScheduleAtMostOncePerFrameAndStopWhilePaused) {
    struct Case {
        float first, interval;
        int frames;
        int expected;
    };
    // With an interval of 0.01 s, 30 frames give 31 calls: one at the start and one per frame,
    // though about 50 fall due in that half second.
    for (Case c : {Case{0, 1, 59, 1},          // at once (inside the start call), then at 1 s:
                   Case{0, 1, 60, 2},          // the 60th frame reaches it
                   Case{1, 1, 59, 0},
                   Case{1, 1, 61, 1},
                   Case{0, 0.01f, 30, 31},     // finer than a frame: once per frame
                   Case{0, 0.25f, 120, 9}}) {  // 0, .25, ... 2.0
        w->counted = 0;
        RoutineHandle h = w->startTimer("count", c.first, c.interval);
        eng.frames(c.frames);
        EXPECT_EQ(w->counted, c.expected) << "first " << c.first << " interval " << c.interval << " frames " << c.frames;
        // Stopped so that this timer does not add to the next case's count.
        h.stop();
    }
    w->counted = 0;
    RoutineHandle h = w->startTimer("count", 0, 0.1f);
    eng->clock().setTimeScale(0);
    eng.frames(30);
    // The only call is the one made inside startTimer; paused frames add nothing.
    EXPECT_EQ(w->counted, 1);
    h.stop();
    eng->clock().setTimeScale(1);

    // A timer finer than a frame lags behind its schedule; pausing must not let it catch up.
    w->counted = 0;
    // Ten frames are about 0.17 s, so some 160 calls fall due but only one per frame is made,
    // which leaves a large backlog.
    h = w->startTimer("count", 0, 0.001f);
    eng.frames(10);
    eng->clock().setTimeScale(0);
    const int beforePause = w->counted;
    eng.frames(30);
    EXPECT_EQ(w->counted, beforePause);
    eng->clock().setTimeScale(1);
    eng.frames(1);
    // A single frame after the pause makes a single call, so the backlog is not paid out in a
    // burst.
    EXPECT_EQ(w->counted, beforePause + 1);
}

} // namespace
