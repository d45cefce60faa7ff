// Leaving a level: restart, next level and main menu through the one switch routine (fade, held
// load, half a real second, the advert step, activation), the credits after the last level, and
// the games-service hand-off of a won level.

#include "LevelFrameFixture.h"

#include "engine/render/Animator.h"
#include "game/services/GameplayTimeTotalr.h"
#include "game/services/PlayGamesManager.h"
#include "platform/GamesService.h"
#include "platform/RecordingGamesService.h"

namespace level_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Shared ground for the tests that leave a level. The title scene is written up front because the
// main-menu route needs a scene to load, while level scenes are written by the tests that need
// them.
class LevelEndTest : public LevelFrameFixture {
protected:
    LevelEndTest() { eng.write("scenes/Title.json", R"({"objects": [{"name": "TitleScreen"}]})"); }

    /// Meets the full-screen advert's pacing and hands the level a loaded one.
    std::shared_ptr<platform::RecordingAdvert> readyInterstitial() {
        // The preferences are set before the advert is filled, so both conditions already hold
        // when a test asks to leave the level.
        engine::PrefStore& prefs = engine::prefs();
        prefs.setFloat("adRestartTime", 300);
        prefs.setFloat("GameplayTimeTotal", 2000);
        return fillAdvert(platform::AdvertKind::Interstitial);
    }
    /// Frames of 1/60 s until the level controller of the start is gone (at most `limit`).
    int framesUntilSwitch(engine::Ref<game::GameScript> old, int limit = 200) {
        // The reference turns false once its controller is destroyed with the old scene, which is
        // what ends the loop. The limit keeps a switch that never happens from hanging the test;
        // callers notice it by the checks that follow.
        int n = 0;
        while (old && n < limit) {
            eng.frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(LevelEndTest, RestartActivatesAfterHalfARealSecondEvenFromThePause) {
    startLevel("3", 3);
    level().createpausedwindow();
    // Taken before restart(), because level() looks the controller up anew and returns the new
    // scene's one after the switch.
    engine::Ref<game::GameScript> old(&level());
    level().restart();
    EXPECT_TRUE(old->startingNewScene);
    EXPECT_EQ(eng->clock().timeScale(), 1);
    EXPECT_TRUE(engine::Audio::paused()) << "all sound holds during the switch";
    EXPECT_TRUE(object("Canvas/FadeBlack").getComponent<engine::Animator>()->getBool("startfadein"));
    // Measured on the unscaled clock: the level was paused, and the wait must not depend on the
    // time scale. Half a second is 30 frames, so the limit of 33 leaves little room for extra
    // waiting.
    const double start = eng->clock().unscaledTime();
    const int frames = framesUntilSwitch(old);
    EXPECT_GE(eng->clock().unscaledTime() - start, 0.5 - 1e-6);
    EXPECT_LE(frames, 33) << "no later than the frame after the wait, the load being long done";
    EXPECT_EQ(eng->scenes().activeSceneName(), "3");
    EXPECT_FALSE(level().startingNewScene) << "a fresh controller";
    EXPECT_FALSE(level().Paused);
    EXPECT_FALSE(engine::Audio::paused());
}

TEST_F(LevelEndTest, ActivationWaitsForTheLoadToReachNinetyPercent) {
    writeLevel("4");
    startLevel("3", 3);
    engine::Ref<game::GameScript> old(&level());
    level().nextLevel();
    // Hold the load back by slowing the frames: a single long frame passes the wait while the
    // load has had one step only.
    eng.frames(1, 0.6f);
    EXPECT_TRUE(old) << "the load has not reached 0.9 yet";
    framesUntilSwitch(old);
    EXPECT_EQ(eng->scenes().activeSceneName(), "4");
}

TEST_F(LevelEndTest, TheAdvertStepHoldsTheSwitchUntilTheAdvertCloses) {
    writeLevel("7");
    startLevel("6", 6);
    auto advert = readyInterstitial();
    engine::Ref<game::GameScript> old(&level());
    level().nextLevel();
    // 40 frames are 0.667 s, past the half-second wait, so from here on it is the open advert that
    // holds the switch. After close() the switch gets just five frames, which shows that the wait
    // is not started again.
    eng.frames(40);
    EXPECT_EQ(advert->shows(), 1);
    EXPECT_TRUE(old) << "no switch while the advert is up";
    advert->close();
    framesUntilSwitch(old, 5);
    EXPECT_FALSE(old);
    EXPECT_EQ(eng->scenes().activeSceneName(), "7");
}

TEST_F(LevelEndTest, NoAdvertOnTheWayToTheTitle) {
    startLevel("6", 6);
    // Same level and same ready advert as in the test before, so the destination is the one
    // difference that can explain zero shows.
    auto advert = readyInterstitial();
    engine::Ref<game::GameScript> old(&level());
    level().LoadMainMenu();
    framesUntilSwitch(old);
    EXPECT_EQ(advert->shows(), 0);
    EXPECT_EQ(eng->scenes().activeSceneName(), "Title");
}

TEST_F(LevelEndTest, ASecondLeavingRequestIsIgnoredOnceASwitchRuns) {
    startLevel("6", 6);
    engine::Ref<game::GameScript> old(&level());
    level().restart();
    eng.frames(5);
    level().LoadMainMenu();
    level().nextLevel();
    // One pulse from restart() and none from the two later calls: a refused request gives no
    // feedback either.
    EXPECT_EQ(pulses(platform::HapticKind::Selection), 1);
    framesUntilSwitch(old);
    EXPECT_EQ(eng->scenes().activeSceneName(), "6");
    // Another second of frames, long enough for a queued title or next-level load to show itself
    // by changing the active scene.
    eng.frames(60);
    EXPECT_EQ(eng->scenes().activeSceneName(), "6") << "nothing else was left queued";
}

TEST_F(LevelEndTest, LeavingFromThePauseWindowWhenTheLoadFailsLeavesTheLevelPausedBehindIt) {
    startLevel("9", 9);
    level().createpausedwindow();
    // The constructor wrote this scene; removing it makes the load fail after the switch has
    // begun. By then the switch has touched the time scale and the sound, and both have to return
    // to their paused state and not to that of a running level.
    std::filesystem::remove(eng.dir() / "scenes" / "Title.json");
    LogCapture log;
    level().LoadMainMenu();
    eng.frames(60);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Title"));
    EXPECT_EQ(eng->scenes().activeSceneName(), "9");
    EXPECT_TRUE(level().Paused);
    EXPECT_EQ(eng->clock().timeScale(), 0) << "not running behind the open pause window";
    EXPECT_TRUE(engine::Audio::paused());
    level().destroypausedwindow();
    EXPECT_EQ(eng->clock().timeScale(), 1);
    EXPECT_FALSE(engine::Audio::paused());
}

TEST_F(LevelEndTest, AMissingLevelSceneIsAClearErrorAndTheLevelPlaysOn) {
    startLevel("9", 9);
    LogCapture log;
    level().nextLevel();
    eng.frames(60);
    EXPECT_TRUE(log.contains(LogLevel::Error, "scene \"10\" not found"));
    EXPECT_EQ(eng->scenes().activeSceneName(), "9");
    // Scene 10 was never written. A failed load has to undo the whole switch: the flag, the held
    // sound and the fade. A flag left set would mark a switch as still running.
    EXPECT_FALSE(level().startingNewScene);
    EXPECT_FALSE(engine::Audio::paused());
    EXPECT_FALSE(object("Canvas/FadeBlack").getComponent<engine::Animator>()->getBool("startfadein"));
    // The player can leave another way.
    level().restart();
    eng.frames(40);
    EXPECT_EQ(eng->scenes().activeSceneName(), "9");
}

TEST_F(LevelEndTest, AfterTheLastLevelTheCreditsOpenInsteadOfAScene) {
    startLevel("105", 105);
    level().createSuccessfulWindow();
    // Half a second, twice the length of the fixture's tweens, so the success window has finished
    // opening before the player leaves it.
    eng.frames(30);
    level().nextLevel();
    EXPECT_TRUE(level().creditswindowsdisplayed);
    EXPECT_FALSE(level().MissionSuccessfulDisplayed);
    EXPECT_TRUE(object("Canvas/CreditsWindow").activeSelf());
    EXPECT_FALSE(object("Canvas/ControlsWindow").activeSelf());
    EXPECT_FALSE(object("Canvas/MissionSuccessfulWindow/next").activeSelf());
    EXPECT_EQ(review.requests, 1);
    EXPECT_FALSE(level().startingNewScene);
    // Asks for the success window again while the credits are up; the flag must stay false, so the
    // two windows never share the screen.
    level().createSuccessfulWindow();
    EXPECT_FALSE(level().MissionSuccessfulDisplayed) << "the credits hold the success window off";
}

// One level and the exact list of service calls its win must produce, in order.
struct ServicesCase {
    int level;
    std::vector<std::string> calls;
};

class WonLevelServicesTest : public LevelEndTest, public ::testing::WithParamInterface<ServicesCase> {
protected:
    // Runs after the fixture's constructor and before the test body, so the recorder is in place
    // when the first scene loads. TearDown clears the pointer while the recorder still exists.
    void SetUp() override { platform::setGamesService(&games); }
    void TearDown() override { platform::setGamesService(nullptr); }
    platform::RecordingGamesService games;
};

TEST_P(WonLevelServicesTest, ReportsTheWorldAndOnceThePlayTime) {
    const ServicesCase c = GetParam();
    engine::prefs().setFloat("GameplayTimeTotal", 95.9f);
    // Written before startLevel, which creates a plain scene only when none exists; otherwise the
    // two service components would be missing.
    writeLevel(std::to_string(c.level), Json::parse(R"([{"name": "Services",
        "components": [{"type": "PlayGamesManager"}, {"type": "GameplayTimeTotalr"}]}])"));
    startLevel(std::to_string(c.level), c.level);
    // Drops whatever was reported while the scene loaded, so the comparison covers the win alone.
    games.calls.clear();
    level().createSuccessfulWindow();
    // The play time of 95.9 is reported as 95: the fraction is cut off, not rounded.
    EXPECT_EQ(games.calls, c.calls);
    // A replay reports the world again (the manager drops what it already holds) but never the time.
    startLevel(std::to_string(c.level), c.level);
    games.calls.clear();
    level().createSuccessfulWindow();
    for (const std::string& call : games.calls) EXPECT_FALSE(call.starts_with("reportScore")) << call;
    // The preference outlives the reload of the scene, so it can keep the replay from sending the
    // time again. It is set after level 105 alone.
    EXPECT_EQ(engine::prefs().getInt("leaderboardTimeSet"), c.level == 105 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, WonLevelServicesTest,
                         ::testing::Values(ServicesCase{30, {"reportProgress ach-outback 100"}}, ServicesCase{31, {}},
                                           ServicesCase{105, {"reportScore 95 board-time", "reportProgress ach-snow 100"}}));

} // namespace
} // namespace level_test
