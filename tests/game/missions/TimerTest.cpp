// The level's time limit: the clock's first reading, its warnings, the failure sequence the level
// runs for it, the pause, and an end window that freezes it.

#include "game/missions/MissionFixture.h"

#include "game/missions/SecondHand.h"

using mission_test::Json;
using platform::HapticKind;

namespace {

class TimerTest : public mission_test::MissionFixture {
protected:
    // The clock has already made its first tick when this returns: the tests read 00:59 for a
    // limit of 60 without running a frame.
    void startTimed(int seconds) { startMission({{"hastime", true}, {"MissionTime", seconds}}); }
    // The angle in degrees, which falls by 6 for each second counted. The Time object must still
    // exist.
    float hand() { return object("Canvas/ControlsWindow/Time").getComponent<game::SecondHand>()->currentAngle; }
};

TEST_F(TimerTest, TheFirstTickShowsOneSecondLessAndTheShortestLimitsFailAtOnceOrNever) {
    struct Case {
        int limit;
        const char* first;
        bool fails;
    };
    // The first reading is the limit less one second: 6000 gives 5999 s, or 99:59. A limit of 2
    // starts on 00:01 and fails there, while 1 starts on 00:00, has already passed the failing
    // reading and does not fail.
    for (Case c : {Case{60, "00:59", false}, Case{3600, "59:59", false}, Case{6000, "99:59", false}, Case{2, "00:01", true},
                   Case{1, "00:00", false}}) {
        startTimed(c.limit);
        EXPECT_EQ(clockText(), c.first) << c.limit;
        EXPECT_EQ(level().missionEnd, c.fails) << c.limit << ": the failure sequence starts on the tick that shows 00:01";
    }
}

TEST_F(TimerTest, ASixtySecondLimitWarnsFromTenFailsAtFiftyEightAndOpensTheFailedWindowOneRealSecondLater) {
    startTimed(60);
    haptics.pulses.clear();
    std::vector<std::string> readings{clockText()};
    double failedAt = -1;
    // Stops just short of 59 s, so the failure has begun but its window has not opened yet.
    while (gameTime() < 58.9) {
        eng.frames(1);
        if (readings.back() != clockText()) readings.push_back(clockText());
        if (level().missionEnd && failedAt < 0) failedAt = gameTime();
    }
    // From 00:59 down to 00:01 there are 59 readings, and entry 49 is 59 - 49 = 10.
    EXPECT_EQ(readings.size(), 59u);
    EXPECT_EQ(readings[49], "00:10");
    EXPECT_EQ(readings.back(), "00:01");
    EXPECT_EQ(pulses(HapticKind::Selection), 10) << "a warning for 00:10 down to 00:01";
    // 00:59 stands at 0 s, so 00:01 comes 58 ticks later; the tolerance is one and a half frames.
    EXPECT_NEAR(failedAt, 58.0, 1.5 / 60);
    EXPECT_FALSE(level().MissionFailedDisplayed);
    EXPECT_FLOAT_EQ(hand(), -58 * 6.f) << "one step a second";
    framesUntil([&] { return level().MissionFailedDisplayed; }, 120);
    EXPECT_NEAR(gameTime(), 59.0, 1.5 / 60);
}

TEST_F(TimerTest, APauseHoldsTheDigitsAndTheHandAndTheClockGoesOnAfter) {
    startTimed(60);
    eng.frames(300); // 5 s
    const std::string before = clockText();
    const float angle = hand();
    level().createpausedwindow();
    EXPECT_FALSE(object("Canvas/ControlsWindow").activeSelf()) << "the pause hides the controls, clock and all";
    // Counted in real time, these frames would take ten seconds off the clock. It stands at 00:54
    // and must still do so.
    eng.frames(600); // 10 s of real time
    EXPECT_EQ(clockText(), before);
    EXPECT_FLOAT_EQ(hand(), angle);
    level().destroypausedwindow();
    eng.frames(120);
    EXPECT_EQ(clockText(), "00:52") << "two more seconds after the pause";
    EXPECT_FLOAT_EQ(hand(), angle - 12);
}

TEST_F(TimerTest, TheFailureSequenceRunsToItsEndWhenTheClockIsGoneAndWhilePaused) {
    startTimed(3);
    // A limit of 3 starts on 00:02 and reaches 00:01 one second later, at about frame 60; the
    // extra frame absorbs rounding.
    eng.frames(61); // the tick that shows 00:01
    ASSERT_TRUE(level().missionEnd);
    eng->world().destroy(&object("Canvas/ControlsWindow/Time"));
    eng.frames(1);
    level().createpausedwindow();
    // With the frame before the pause this makes 59, which completes the real second although the
    // clock is gone and the game is paused.
    eng.frames(58);
    EXPECT_TRUE(level().MissionFailedDisplayed) << "one real second after it started";
    EXPECT_FALSE(level().Paused) << "the failed window closes the pause window";
}

TEST_F(TimerTest, ASuccessWindowFreezesTheClockForGood) {
    startTimed(20);
    eng.frames(300);
    level().createSuccessfulWindow();
    const std::string frozen = clockText();
    // 20 s is more than the 15 s left on the limit, so a clock still running would have failed the
    // level.
    eng.frames(1200);
    EXPECT_EQ(clockText(), frozen);
    EXPECT_FALSE(level().missionEnd);
    EXPECT_FALSE(level().MissionFailedDisplayed);
}

TEST_F(TimerTest, WithoutATimeLimitTheClockNeverCountsNorFails) {
    // A limit of 2 would fail on the first tick if it counted, so an unfailed level shows that
    // hastime switches it off.
    startMission({{"hastime", false}, {"MissionTime", 2}});
    eng.frames(300);
    EXPECT_EQ(clock().missiontime, 0);
    EXPECT_EQ(clockText(), "");
    EXPECT_FLOAT_EQ(hand(), 0);
    EXPECT_FALSE(level().missionEnd);
}

} // namespace
