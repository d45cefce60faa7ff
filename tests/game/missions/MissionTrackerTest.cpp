// The goal tracker on a small level frame: the success countdown, goal order and goal texts,
// undoing a goal, a failed level, and records that break their own rules.

#include "game/missions/MissionFixture.h"

#include "engine/audio/AudioSource.h"
#include "game/missions/LevelObjects.h"
#include "game/missions/VehicleFillDetector.h"

using mission_test::Json;
using platform::HapticKind;

namespace {

// Adds nothing to the shared fixture; the subclass gives these tests a suite name of their own.
class MissionTrackerTest : public mission_test::MissionFixture {};

// The inner braces make a one-element list, since an object's components are a list even when it
// carries just one.
Json marked(const std::string& name, Json component) {
    return {{"name", name}, {"components", {component}}};
}
Json crate(const std::string& name) { return marked(name, {{"type", "LevelObjects"}}); }
Json vehicleDetector(const std::string& name) { return marked(name, {{"type", "VehicleFillDetector"}}); }

TEST_F(MissionTrackerTest, CountdownShowsThreeTwoOneZeroTicksOnEachChangeAndAsksForSuccessOnce) {
    // With zero goals nothing is left to meet, so the countdown starts as soon as the intro is
    // skipped.
    startMission({{"miniMisionCount", 0}});
    skipIntro();
    // Dropped here so that the four pulses counted below all come from the countdown.
    haptics.pulses.clear();
    std::vector<std::string> digits;
    int successFrame = -1;
    // At 60 frames a second, 240 frames are 4 s, one more than the countdown needs. If success is
    // not asked for by then, the loop ends with successFrame still at -1 and the range check below
    // fails.
    for (int frame = 1; frame <= 240 && successFrame < 0; ++frame) {
        eng.frames(1);
        // Notes a reading when it differs from the last one, so the list gives the order of the
        // digits and would also expose a blank or a digit that comes back.
        if (digits.empty() || digits.back() != digit()) digits.push_back(digit());
        if (digits.size() == 1) {
            EXPECT_TRUE(object("Canvas/CountDownTimer").getComponent<engine::AudioSource>()->isPlaying()) << "the tick";
        }
        if (level().MissionSuccessfulDisplayed) successFrame = frame;
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(pulses(HapticKind::MediumImpact), 4) << "one tick per digit";
    // 3 s are 180 frames, but the count has to pass 3 and not just reach it, so rounding in the
    // summed frame times decides between 180 and 181.
    EXPECT_GE(successFrame, 180);
    EXPECT_LE(successFrame, 181) << "the frame on which the count passes 3 s";
    EXPECT_GT(tracker().CounterMissionSuccessful, 3.f);
    EXPECT_TRUE(countdownShown()) << "the requesting frame still shows the countdown";
    EXPECT_EQ(digit(), "0");
    EXPECT_FLOAT_EQ(ring(), 0);
    eng.frames(1);
    EXPECT_FALSE(countdownShown()) << "hidden for good";
    EXPECT_EQ(digit(), "");
    EXPECT_FLOAT_EQ(ring(), 1);
    EXPECT_TRUE(tracker().missionSuccessfulTriggered);
    // Four more seconds, longer than a whole countdown, would bring out a second one.
    eng.frames(240);
    EXPECT_FALSE(countdownShown());
}

TEST_F(MissionTrackerTest, AFailedLevelRunsNoCountdownAndIsNeverWon) {
    startMission({{"miniMisionCount", 0}});
    skipIntro();
    // With no goals left to meet, this flag is what holds the countdown back. The 300 frames are 5
    // s, well past the 3 s a success would take.
    level().missionEnd = true;
    eng.frames(300);
    EXPECT_FALSE(countdownShown());
    EXPECT_FALSE(level().MissionSuccessfulDisplayed);
    EXPECT_FALSE(tracker().missionSuccessfulTriggered);
}

TEST_F(MissionTrackerTest, UndoingAGoalHidesTheCountdownAndItStartsAgainAtThree) {
    startMission({{"miniMisionCount", 1}, {"MiniMissionTypesList", {"arrangeLevelObjects"}}, {"ArrangeObjList", {"Crate"}},
                  {"arrangeObjCount", 1}},
                 {crate("Crate")});
    skipIntro();
    auto& mark = *object("Crate").getComponent<game::LevelObjects>();
    eng.frames(30);
    EXPECT_FALSE(countdownShown());
    mark.arranged = true;
    // 1.5 s in, the count is in the second of its three seconds, which reads 2.
    eng.frames(90);
    EXPECT_EQ(digit(), "2");
    // arranged stays true here: the connected joint is enough to make the goal unmet, and the
    // count falls back to zero instead of pausing at 1.5 s.
    mark.jointConnected = true; // lifted by the hook
    eng.frames(1);
    EXPECT_FALSE(countdownShown());
    EXPECT_EQ(tracker().CounterMissionSuccessful, 0);
    mark.jointConnected = false;
    haptics.pulses.clear();
    // The last tick was for a 2, so the 3 of the new start is a change and ticks.
    eng.frames(1);
    EXPECT_EQ(digit(), "3");
    EXPECT_EQ(pulses(HapticKind::MediumImpact), 1);
    // The count starts over once more, but the digit last ticked is kept across the restart. It is
    // still 3, so the new 3 brings no pulse.
    mark.arranged = false;
    eng.frames(1);
    mark.arranged = true;
    haptics.pulses.clear();
    eng.frames(1);
    EXPECT_EQ(digit(), "3");
    EXPECT_EQ(pulses(HapticKind::MediumImpact), 0) << "the same digit as the last tick: no tick";
    eng.frames(200);
    EXPECT_TRUE(level().MissionSuccessfulDisplayed);
}

// Goal 0 a vehicle in its zone, goal 1 an arranged crate, goal 2 a destroyed object.
TEST_F(MissionTrackerTest, GoalsAreWalkedInOrderAndTheLastGoalShowsNoText) {
    // The closing 100 is the typing speed in characters a second, so a text stays up for its
    // length / 100 + 2 s: 2.06 s for Parked, 2.08 s for Arranged. The 600 frames (10 s) watched
    // below hold both windows, one after the other.
    startMission({{"miniMisionCount", 3},
                  {"MiniMissionTypesList", {"moveVehicle", "arrangeLevelObjects", "destroyObjects"}},
                  {"VehicleMoveObjList", {"Detector"}},
                  {"VehiclemoveObjCount", 1},
                  {"ArrangeObjList", {"Crate"}},
                  {"arrangeObjCount", 1},
                  {"DestroyObjList", {"Rock"}},
                  {"destroyObjCount", 1},
                  {"MissionIntroText_BritishEnglish", "Intro"},
                  {"VehiclemoveObjCompletedText_BritishEnglish", "Parked"},
                  {"arrangeObjCompletedText_BritishEnglish", "Arranged"},
                  {"destroyObjCompletedText_BritishEnglish", "Destroyed"}},
                 {vehicleDetector("Detector"), crate("Crate"), Json{{"name", "Rock"}}}, 100);
    std::vector<std::string> shown;
    // Looks after every single frame, because starttyping has to be caught while it is up. The
    // expected lists hold each text once, so the flag may be up for one frame per text and no
    // longer.
    const auto watch = [&](int n) {
        for (int k = 0; k < n; ++k) {
            eng.frames(1);
            if (writer().starttyping) shown.push_back(writer().missionText);
        }
    };
    endIntro();
    watch(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Intro"}));
    watch(300);
    // Goal 1 is met ahead of its turn; the walk must stay at the unmet goal 0 and keep goal 1's
    // text for later.
    object("Crate").getComponent<game::LevelObjects>()->arranged = true;
    watch(120);
    EXPECT_EQ(shown.size(), 1u) << "goal 1 is met but goal 0 is not";
    EXPECT_FALSE(tracker().ObjectsArragedMissionGoalTextDisplayed);
    object("Detector").getComponent<game::VehicleFillDetector>()->moved = true;
    watch(600);
    EXPECT_EQ(shown, (std::vector<std::string>{"Intro", "Parked", "Arranged"})) << "goal 1's text waits for goal 0's window";
    // Destroying the rock meets the last goal, so the 3 s countdown follows in place of a text;
    // 300 frames are 5 s and cover it.
    eng->world().destroy(&object("Rock"));
    watch(300);
    EXPECT_EQ(shown.size(), 3u) << "the last goal shows no text";
    EXPECT_FALSE(tracker().ObjectsDestroyedMissionGoalTextDisplayed);
    EXPECT_TRUE(level().MissionSuccessfulDisplayed);
}

TEST_F(MissionTrackerTest, AnUnknownLanguageShowsNoTextsButTheMissionGoesOn) {
    engine::prefs().setInt("language", 15);
    // The record names no objects to destroy, so both goals are met from the start.
    startMission({{"miniMisionCount", 2},
                  {"MiniMissionTypesList", {"destroyObjects", "destroyObjects"}},
                  {"MissionIntroText_BritishEnglish", "Intro"},
                  {"destroyObjCompletedText_BritishEnglish", "Destroyed"}});
    endIntro();
    eng.frames(2);
    // Both texts count as displayed although no window opens, and the mission still reaches its
    // success below.
    EXPECT_TRUE(tracker().InitialMissionGoalTextDisplayed);
    EXPECT_TRUE(tracker().ObjectsDestroyedMissionGoalTextDisplayed);
    EXPECT_FALSE(level().MissionDisplayed);
    eng.frames(200);
    EXPECT_TRUE(level().MissionSuccessfulDisplayed);
}

TEST_F(MissionTrackerTest, CountsPastTheirListsAndUnknownGoalKindsAreReportedOnceAndSkipped) {
    // One record breaks four rules: a goal count above the goals listed, a kind that is no known
    // goal, an object count above an empty list, and a listed object without the component its
    // goal reads.
    startMission({{"miniMisionCount", 4},
                  {"MiniMissionTypesList", {"destroyObjects", 9, "moveLevelObjects"}},
                  {"DestroyObjList", Json::array()},
                  {"destroyObjCount", 2},
                  {"MoveObjList", {"Plain"}},
                  {"moveObjCount", 1}},
                 {Json{{"name", "Plain"}}});
    skipIntro();
    engine::LogCapture log;
    // Sixty frames give each report sixty chances to repeat, so a count of exactly 1 shows that it
    // is not made anew every frame.
    eng.frames(60);
    EXPECT_EQ(log.count("miniMisionCount 4 is more than the 3 goals"), 1);
    EXPECT_EQ(log.count("goal kind 9"), 1);
    EXPECT_EQ(log.count("the count of DestroyObjList is 2 but it lists 0"), 1);
    EXPECT_EQ(log.count("'Plain' in MoveObjList has no LevelObjects"), 1);
    EXPECT_FALSE(countdownShown()) << "a listed object without its mark is not moved";
}

TEST_F(MissionTrackerTest, TheClockShowsOnlyInALevelWithATimeLimit) {
    // MissionTime is set in both passes, so hastime alone decides whether the clock shows.
    for (bool hastime : {false, true}) {
        startMission({{"hastime", hastime}, {"MissionTime", 30}});
        eng.frames(1);
        EXPECT_EQ(object("Canvas/ControlsWindow/Time").activeSelf(), hastime);
    }
}

// The tracker keeps what it looks up every frame; each of these replaces something it looked up
// mid-level, and the next frame must act on the replacement.
TEST_F(MissionTrackerTest, PartsReplacedMidLevelAreTheOnesDrivenNextFrame) {
    startMission({{"miniMisionCount", 0}, {"hastime", true}, {"MissionTime", 30}});
    skipIntro();
    eng.frames(30);
    // Half a second in, the countdown has about 2.5 s left, so it is still running when its ring
    // is swapped.
    ASSERT_TRUE(countdownShown());
    engine::World& world = eng->world();
    // Another clock: the old one renamed away, a new one in its place.
    engine::GameObject& controls = object("Canvas/ControlsWindow");
    // Renaming keeps the old object alive, so checking that a remembered clock still exists would
    // not be enough to notice the change; its path has to lead to it as well.
    object("Canvas/ControlsWindow/Time").setName("OldTime");
    engine::GameObject& clock = world.createObject("Time", &controls);
    // Starts hidden, so that seeing it active later proves the tracker switched it on.
    clock.setActive(false);
    // Another ring: the old one destroyed, a new one under the countdown.
    engine::GameObject& countdown = object("Canvas/CountDownTimer");
    world.destroy(&object("Canvas/CountDownTimer/Circle"));
    // One frame runs with no ring at all, which the tracker has to get through before the new one
    // appears.
    eng.frames(1);
    auto& ring = world.createObject("Circle", &countdown).addComponent<engine::Image>();
    // Starts full, so a smaller fill can only have been written by the tracker.
    ring.setFillAmount(1);
    eng.frames(1);
    EXPECT_TRUE(clock.activeSelf()) << "the new clock is the one shown";
    EXPECT_LT(ring.fillAmount(), 1.f) << "the new ring is the one filled";
    // The record read afresh: without a time limit the clock hides.
    object("MissionController").getComponent<game::Mission_Control>()->hastime = false;
    eng.frames(1);
    EXPECT_FALSE(clock.activeSelf());
}

TEST_F(MissionTrackerTest, AGoalMarkReplacedMidLevelIsTheOneReadNextFrame) {
    startMission({{"miniMisionCount", 1},
                  {"MiniMissionTypesList", {"arrangeLevelObjects"}},
                  {"ArrangeObjList", {"Crate"}},
                  {"arrangeObjCount", 1}},
                 {crate("Crate")});
    skipIntro();
    eng.frames(30);
    ASSERT_FALSE(countdownShown());
    engine::GameObject& box = object("Crate");
    // Just the component goes; the object and its name stay. Finding Crate again is therefore not
    // enough, the mark on it has to be looked up afresh too, and the next frame runs with no mark.
    eng->world().destroy(box.getComponent<game::LevelObjects>());
    eng.frames(1);
    auto& mark = box.addComponent<game::LevelObjects>();
    eng.frames(1);
    mark.arranged = true;
    // Half a second is long enough for the countdown to appear and too short for it to finish and
    // hide again.
    eng.frames(30);
    EXPECT_TRUE(countdownShown()) << "the new mark's arrangement meets the goal";
}

TEST_F(MissionTrackerTest, ARecordReplacedMidLevelIsTheOneReadNextFrame) {
    startMission({{"miniMisionCount", 0}, {"hastime", false}});
    skipIntro();
    eng.frames(2);
    engine::GameObject& clock = object("Canvas/ControlsWindow/Time");
    ASSERT_FALSE(clock.activeSelf());
    engine::GameObject& controller = object("MissionController");
    eng->world().destroy(controller.getComponent<game::Mission_Control>());
    eng.frames(1);
    // The old record had hastime false, so the clock can come on only through this new one.
    controller.addComponent<game::Mission_Control>().hastime = true;
    eng.frames(1);
    EXPECT_TRUE(clock.activeSelf()) << "the new record's time limit shows the clock";
}

} // namespace
