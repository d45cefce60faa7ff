// The level windows: what each operation opens, closes and refuses, what it does to time, audio
// and the controls, and the progression rule of the success window.

#include "LevelFrameFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/MissionTracker.h"
#include "game/missions/Mission_Control.h"
#include "game/missions/TypeWriter.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"

namespace level_test {
namespace {

using platform::HapticKind;

// The helpers look the object up by path on each call, so a test reads the state of that moment.
// Slides show in anchored() and grown parts in scale(). Flags change inside a window call, but
// positions and most scales need settle() before they hold their end value.
class LevelWindowsTest : public LevelFrameFixture {
protected:
    engine::Vec2 anchored(const std::string& path) { return object(path).getComponent<engine::RectTransform>()->anchoredPosition(); }
    engine::Vec3 scale(const std::string& path) { return object(path).transform().localScale(); }
    bool active(const std::string& path) { return object(path).activeSelf(); }
    /// Enough frames for every fixture tween to end.
    void settle() { eng.frames(60); }
};

TEST_F(LevelWindowsTest, PauseStopsTimeAndAudioAndItsWindowStillSlidesIn) {
    startLevel("1");
    eng.frames(2);
    // Moves the joystick head off centre first, so the (0, 0) read after the pause can only come
    // from a reset.
    object("Canvas/ControlsWindow/JoystickBody/JoystickHead").getComponent<engine::RectTransform>()->setAnchoredPosition({30, 40});
    level().createpausedwindow();
    EXPECT_TRUE(level().Paused);
    EXPECT_EQ(eng->clock().timeScale(), 0);
    EXPECT_TRUE(engine::Audio::paused());
    EXPECT_TRUE(active("Canvas/black"));
    EXPECT_FALSE(active("Canvas/ControlsWindow"));
    EXPECT_EQ(anchored("Canvas/ControlsWindow/JoystickBody/JoystickHead"), (engine::Vec2{0, 0}));
    EXPECT_EQ(pulses(HapticKind::Selection), 1);
    // Taken once the pause is open: the 60 frames of settle() must add nothing to it, while both
    // batches still travel to y 0. A slide driven by game time would never leave its start here.
    const double gameTime = eng->clock().time();
    settle();
    EXPECT_EQ(eng->clock().time(), gameTime) << "the game stands still";
    EXPECT_EQ(anchored("Canvas/PausedWindow/batch1"), (engine::Vec2{0, 0})) << "the window slid in on real time";
    EXPECT_EQ(anchored("Canvas/PausedWindow/batch2"), (engine::Vec2{0, 0}));

    // Closing restores the flag, time scale, audio and controls within the call, so they are read
    // before a frame runs. Only the slide needs settle(), and the batches part in opposite
    // directions, to y -1200 and 1200. Pulse counts run on through a test, hence 2 for one open
    // and one close.
    level().destroypausedwindow();
    EXPECT_FALSE(level().Paused);
    EXPECT_EQ(eng->clock().timeScale(), 1);
    EXPECT_FALSE(engine::Audio::paused());
    EXPECT_FALSE(active("Canvas/black"));
    EXPECT_TRUE(active("Canvas/ControlsWindow"));
    EXPECT_EQ(pulses(HapticKind::Selection), 2);
    settle();
    EXPECT_EQ(anchored("Canvas/PausedWindow/batch1"), (engine::Vec2{0, -1200}));
    EXPECT_EQ(anchored("Canvas/PausedWindow/batch2"), (engine::Vec2{0, 1200}));
}

TEST_F(LevelWindowsTest, BackKeyAndBackgroundingPauseAndTheBackKeyResumes) {
    startLevel("1");
    // A key press is only seen by the next frame, so each press is followed by one.
    // applicationPause() further down acts within the call, and its result is read without a
    // frame.
    eng->input().keyPress(engine::Key::Escape);
    eng.frames(1);
    EXPECT_TRUE(level().Paused);
    eng->input().keyPress(engine::Key::Escape);
    eng.frames(1);
    EXPECT_FALSE(level().Paused);

    eng->applicationPause(true);
    EXPECT_TRUE(level().Paused);
    eng->applicationPause(false);
    eng.frames(1);
    EXPECT_TRUE(level().Paused) << "coming back leaves the pause window open";
    // One pulse each for the pause by key, the resume by key and the pause by backgrounding;
    // coming back to the foreground adds none.
    EXPECT_EQ(pulses(HapticKind::Selection), 3);
}

// The open member is a plain function pointer, which a lambda converts to only while it captures
// nothing. The label becomes the test's name suffix, so it must be unique and made of characters
// valid in a test name.
struct RefusalCase {
    const char* label;
    void (*open)(game::GameScript&);
};

class PauseRefusalTest : public LevelWindowsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PauseRefusalTest, PauseAndHintsRefuseUnderAnEndWindowOrTheCredits) {
    startLevel("1");
    GetParam().open(level());
    // Counted after the window is open, because the success and failed windows pulse themselves
    // while the credits case only sets a flag. Comparing with this number lets all three cases
    // share one check.
    const size_t before = haptics.pulses.size();
    // Four requests follow: the back key, a direct call, going to the background and the hints
    // window. Not one may set a flag, stop time or pulse, since a pause opened here would freeze
    // the game beneath a window that is already up.
    eng->input().keyPress(engine::Key::Escape);
    eng.frames(1);
    level().createpausedwindow();
    eng->applicationPause(true);
    level().createHintsWindow();
    EXPECT_FALSE(level().Paused);
    EXPECT_FALSE(level().hintswindowsdisplayed);
    EXPECT_EQ(eng->clock().timeScale(), 1);
    EXPECT_EQ(haptics.pulses.size(), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, PauseRefusalTest,
                         ::testing::Values(RefusalCase{"success", [](game::GameScript& g) { g.createSuccessfulWindow(); }},
                                           RefusalCase{"failed", [](game::GameScript& g) { g.createFailedWindow(); }},
                                           RefusalCase{"credits", [](game::GameScript& g) { g.creditswindowsdisplayed = true; }}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.label); });

TEST_F(LevelWindowsTest, AFailureWhilePausedClosesThePauseWindowFirst) {
    startLevel("1");
    level().createpausedwindow();
    settle();
    // The order inside this call matters. Closing the pause restarts time and audio but also shows
    // the controls, so the failed window has to hide them after that; the other way round they
    // would stay visible under it.
    level().createFailedWindow();
    EXPECT_FALSE(level().Paused);
    EXPECT_TRUE(level().MissionFailedDisplayed);
    EXPECT_EQ(eng->clock().timeScale(), 1);
    EXPECT_FALSE(engine::Audio::paused());
    EXPECT_FALSE(active("Canvas/ControlsWindow")) << "the failed window hides the controls again";
    EXPECT_TRUE(active("Canvas/black"));
    EXPECT_EQ(pulses(HapticKind::Selection), 3) << "pause open, pause close, failed open";
    // One wait covers two animations running side by side: the pause batches sliding out and the
    // failed window's title growing to full size.
    settle();
    EXPECT_EQ(anchored("Canvas/PausedWindow/batch1"), (engine::Vec2{0, -1200}));
    EXPECT_EQ(scale("Canvas/MissionFailedWindow/MissionFailedTitle"), (engine::Vec3{1, 1, 1}));
}

TEST_F(LevelWindowsTest, BothEndWindowsMayStandTogetherButNeitherTwice) {
    startLevel("1");
    level().createSuccessfulWindow();
    level().createFailedWindow();
    EXPECT_TRUE(level().MissionSuccessfulDisplayed);
    EXPECT_TRUE(level().MissionFailedDisplayed);
    // Both windows are up, so these repeats must do nothing. The pulse count stays at 2, one for
    // each first opening.
    level().createSuccessfulWindow();
    level().createFailedWindow();
    EXPECT_EQ(pulses(HapticKind::Selection), 2);
    settle();
    // Samples parts from different depths of the window, down to the siren nested in MenuWindow,
    // so that a part left out of the opening animation shows up by name.
    for (const char* part : {"MissionSuccessfulTitle", "Star_1", "Star_3", "next", "MenuWindow/SirenLeft/RotatingSiren"})
        EXPECT_EQ(scale(std::string("Canvas/MissionSuccessfulWindow/") + part), (engine::Vec3{1, 1, 1})) << part;
    EXPECT_EQ(anchored("Canvas/MissionSuccessfulWindow/MenuWindow"), (engine::Vec2{0, 0}));
    EXPECT_TRUE(object("Canvas/MissionSuccessfulWindow/next").getComponent<game::UI_Anim_ControllableDoubleGrow>()->DoneAnim);

    // Closing one end window leaves the other's flag alone. No frame runs before the star's scale
    // is read, so the drop to zero has to happen in the call itself and not through a tween.
    level().destroySuccessfulWindow();
    EXPECT_FALSE(level().MissionSuccessfulDisplayed);
    EXPECT_TRUE(level().MissionFailedDisplayed);
    EXPECT_EQ(scale("Canvas/MissionSuccessfulWindow/Star_1"), (engine::Vec3{0, 0, 0})) << "grown parts snap back";
}

// The played level, the highest open level stored before it starts, and the value expected in the
// preferences afterwards.
struct ProgressionCase {
    int level;
    int highestOpen;
    int after;
};

class ProgressionRuleTest : public LevelWindowsTest, public ::testing::WithParamInterface<ProgressionCase> {};

// Opening the success window is what stores the progress; the test neither closes it nor runs a
// frame. Level 5 with 5 open gives 6, while replaying 5 with 8 open must leave 8, or a replay
// would lock levels again. 104 opens 105, but 105 stays at 105 because it is the last level.
TEST_P(ProgressionRuleTest, FinishingTheHighestOpenLevelOpensTheNext) {
    const ProgressionCase c = GetParam();
    startLevel(std::to_string(c.level), c.highestOpen);
    level().createSuccessfulWindow();
    EXPECT_EQ(engine::prefs().getInt("level_activeCount_memory"), c.after);
}

INSTANTIATE_TEST_SUITE_P(Levels, ProgressionRuleTest,
                         ::testing::Values(ProgressionCase{5, 5, 6}, ProgressionCase{5, 8, 8}, ProgressionCase{105, 105, 105},
                                           ProgressionCase{104, 104, 105}, ProgressionCase{14, 14, 15}));

// Two separate outcomes of opening the failed window: offered means the button has grown to full
// scale, pressable means it is interactable. In these cases pressable follows rewardedReady alone,
// while offered needs the level to be the highest open one and not the last. So level 5 with 6
// open gives a pressable button at scale zero.
struct SkipOfferCase {
    const char* label;
    int level;
    int highestOpen;
    bool rewardedReady;
    bool offered;
    bool pressable;
};

class FailedSkipOfferTest : public LevelWindowsTest, public ::testing::WithParamInterface<SkipOfferCase> {};

TEST_P(FailedSkipOfferTest, RewardedSkipGrowsInOnlyOnTheHighestOpenLevel) {
    const SkipOfferCase c = GetParam();
    startLevel(std::to_string(c.level), c.highestOpen);
    if (c.rewardedReady) fillAdvert(platform::AdvertKind::Rewarded);
    level().createFailedWindow();
    settle();
    const std::string offer = "Canvas/MissionFailedWindow/video_next";
    EXPECT_EQ(scale(offer), c.offered ? (engine::Vec3{1, 1, 1}) : (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(object(offer).getComponent<engine::Button>()->interactable(), c.pressable);
    // Closing sets the bomb back to zero within the call but does not touch the offer, so its
    // scale must match the one read before. Code that reopens the window cannot count on the offer
    // starting from zero.
    level().destroyFailedWindow();
    EXPECT_EQ(scale(offer), c.offered ? (engine::Vec3{1, 1, 1}) : (engine::Vec3{0, 0, 0})) << "the offer stays where it is";
    EXPECT_EQ(scale("Canvas/MissionFailedWindow/Bomb"), (engine::Vec3{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSkipOfferTest,
                         ::testing::Values(SkipOfferCase{"highestReady", 6, 6, true, true, true},
                                           SkipOfferCase{"highestNoAdvert", 6, 6, false, true, false},
                                           SkipOfferCase{"lowerLevel", 5, 6, true, false, true},
                                           SkipOfferCase{"lastLevel", 105, 105, true, false, true}),
                         [](const ::testing::TestParamInfo<SkipOfferCase>& info) { return std::string(info.param.label); });

TEST_F(LevelWindowsTest, PauseWindowSkipButtonIsPressableOnlyWithARewardedAdvertReady) {
    startLevel("4", 4);
    level().createpausedwindow();
    // The same button is kept across closing and reopening, since the window's objects stay in the
    // scene. The advert is filled while the window is closed, and the second opening has to show
    // the new state.
    auto* skip = object("Canvas/PausedWindow/batch2/SkipLevelButton").getComponent<engine::Button>();
    EXPECT_FALSE(skip->interactable());
    level().destroypausedwindow();
    fillAdvert(platform::AdvertKind::Rewarded);
    level().createpausedwindow();
    EXPECT_TRUE(skip->interactable());
}

TEST_F(LevelWindowsTest, AMissionTextOpensOnlyOnceThePreviousHasSlidFullyOut) {
    // The level has to be written before startLevel() loads it. It adds the MissionController
    // object, whose tracker must have its typing flag cleared when the mission window closes.
    writeLevel("1", Json::parse(R"([{"name": "MissionController",
                                     "components": [{"type": "Mission_Control"}, {"type": "MissionTracker"}]}])"));
    startLevel("1");
    auto& writer = object("Canvas/MissionWindow/MissionText").addComponent<game::TypeWriter>();
    auto& tracker = *object("MissionController").getComponent<game::MissionTracker>();
    // Set by hand, so that the false read after destroyMissionWindow() proves the call cleared it.
    tracker.missionTypingOngoing = true;

    level().createMissionWindow("Carry the crates");
    EXPECT_TRUE(level().MissionDisplayed);
    EXPECT_EQ(writer.missionText, "Carry the crates");
    EXPECT_TRUE(writer.starttyping);
    eng.frames(1);
    EXPECT_TRUE(active("Canvas/MissionWindow/MissionWindowDisable"));
    settle();
    EXPECT_EQ(anchored("Canvas/MissionWindow"), (engine::Vec2{0, 0}));

    // Typing stops at once, but MissionDisplayed stays true until the slide out ends, and that
    // flag is what refuses a new text. "Dropped" is therefore discarded, not queued: after
    // settle() the window is at y 900 with the old text, and only a fresh call brings in "Next
    // goal".
    level().destroyMissionWindow();
    EXPECT_FALSE(writer.starttyping);
    EXPECT_FALSE(tracker.missionTypingOngoing);
    EXPECT_FALSE(active("Canvas/MissionWindow/MissionWindowDisable"));
    EXPECT_TRUE(level().MissionDisplayed) << "still sliding out";
    level().createMissionWindow("Dropped");
    EXPECT_EQ(writer.missionText, "Carry the crates");
    settle();
    EXPECT_FALSE(level().MissionDisplayed);
    EXPECT_EQ(anchored("Canvas/MissionWindow"), (engine::Vec2{0, 900}));
    level().createMissionWindow("Next goal");
    EXPECT_EQ(writer.missionText, "Next goal");
}

TEST_F(LevelWindowsTest, HintsSlideTheMissionTextOutAndTheLevelRunsOn) {
    startLevel("1");
    level().createMissionWindow("Goal");
    settle();
    // Unlike the pause window, hints leave the time scale at 1 and the controls visible. They do
    // send the mission text away, which is why MissionDisplayed is read only after the slide has
    // ended.
    level().createHintsWindow();
    EXPECT_TRUE(level().hintswindowsdisplayed);
    EXPECT_TRUE(active("Canvas/HintsWindow/black"));
    EXPECT_EQ(eng->clock().timeScale(), 1);
    EXPECT_TRUE(active("Canvas/ControlsWindow"));
    settle();
    EXPECT_FALSE(level().MissionDisplayed);
    EXPECT_EQ(scale("Canvas/HintsWindow/HintWindowTitleHolder/HintWindowTitle"), (engine::Vec3{1, 1, 1}));

    // The pause window closes the hints window, with a pulse of its own.
    haptics.pulses.clear();
    // The two pulses are the hints window closing and the pause window opening. The hints parts
    // are read without a frame in between, so they must fall to zero scale inside this call.
    level().createpausedwindow();
    EXPECT_FALSE(level().hintswindowsdisplayed);
    EXPECT_FALSE(active("Canvas/HintsWindow/black"));
    EXPECT_EQ(scale("Canvas/HintsWindow/Exit"), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(pulses(HapticKind::Selection), 2);
}

TEST_F(LevelWindowsTest, TheMissionArrowWaitsForTheFirstTextHidesUnderWindowsAndTimesOut) {
    writeLevel("1", Json::parse(R"([{"name": "MissionController", "components": [
        {"type": "Mission_Control", "hasArrow": true, "arrowtype": "left", "arrowtime": 2}, {"type": "MissionTracker"}]}])"));
    startLevel("1");
    auto& tracker = *object("MissionController").getComponent<game::MissionTracker>();
    const std::string arrow = "Canvas/ControlsWindow/MissionArrow";
    EXPECT_EQ(scale(arrow), (engine::Vec3{-1, 1, 0})) << "authored pointing right, mirrored to the left at start";

    // These 30 frames must not count towards the arrow's two seconds; the frame sums further down
    // only work out if the timer starts with the first shown frame.
    eng.frames(30);
    EXPECT_FALSE(active(arrow)) << "untouched before the first mission text";
    // Stands in for the first mission text having been shown. The arrow reacts in its per-frame
    // update, so this and each later change is followed by one frame before it is read.
    tracker.InitialMissionGoalTextDisplayed = true;
    eng.frames(1);
    EXPECT_TRUE(active(arrow));
    eng.frames(29);
    level().createpausedwindow();
    eng.frames(1);
    EXPECT_FALSE(active(arrow));
    const float shown = level().missionArrowTimer;
    eng.frames(120);
    EXPECT_FLOAT_EQ(level().missionArrowTimer, shown) << "the timer stands still while hidden and paused";
    level().destroypausedwindow();
    eng.frames(1);
    EXPECT_TRUE(active(arrow));
    // The arrow was up for 30 frames before the pause and has now had 61 more. Those 91 fall short
    // of two seconds, and the 32 that follow bring the sum to 123, just past it. The 120 paused
    // frames would break this sum if they counted.
    eng.frames(60);
    EXPECT_FALSE(level().missionArrowTimeout);
    eng.frames(32); // two seconds shown in all
    EXPECT_TRUE(level().missionArrowTimeout);
    EXPECT_FALSE(active(arrow)) << "gone for the rest of the level";
    // A new text must not bring the arrow back: the timeout is final for the level, even with no
    // window over the controls.
    level().createMissionWindow("Another goal");
    settle();
    eng.frames(60);
    EXPECT_FALSE(active(arrow));
}

TEST_F(LevelWindowsTest, TogglesFlipTheSettingsTheCrossesAndTheMusic) {
    startLevel("1");
    auto* music = object("Main Camera").getComponent<engine::AudioSource>();
    EXPECT_TRUE(music->isPlaying());
    // A stored 1 means off: the source stops and the cross over the button appears. The second
    // toggle has to start the same source again.
    level().ToggleMusic();
    EXPECT_EQ(engine::prefs().getInt("musicStatus"), 1);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(object("Canvas/PausedWindow/batch1/MusicButton/Cross").getComponent<engine::Image>()->enabled());
    level().ToggleMusic();
    EXPECT_TRUE(music->isPlaying());

    level().ToggleSound();
    EXPECT_EQ(engine::prefs().getInt("soundStatus"), 1);
    EXPECT_TRUE(object("Canvas/PausedWindow/batch1/SoundButton/Cross").getComponent<engine::Image>()->enabled());
    // Two music toggles and one sound toggle, one pulse each. The vibration counts below build on
    // this 3.
    EXPECT_EQ(pulses(HapticKind::Selection), 3);

    level().ToggleVibration(); // off: a pulse before the change
    EXPECT_EQ(pulses(HapticKind::Selection), 4);
    level().ToggleVibration(); // on: only the confirming pulse
    EXPECT_EQ(pulses(HapticKind::Selection), 4);
    EXPECT_EQ(pulses(HapticKind::MediumImpact), 1);
    EXPECT_FALSE(object("Canvas/PausedWindow/batch1/VibrationButton/Cross").getComponent<engine::Image>()->enabled());
}

} // namespace
} // namespace level_test
