/*
 * Drives the games-service manager against a recording client and compares the exact calls it
 * makes and the log lines it writes. start loads a scene and returns the manager held in the
 * static Instance; startSignedIn also clears the start-up calls, so a test sees only its own. The
 * recorder answers within the call, so results are checked without running a frame. Two things
 * decide what a request does: the signed-in state turns it into a sign-in or lets it through, and
 * the unlock cache stops achievements that are already reported.
 */
#include "game/services/PlayGamesManager.h"
#include "game/services/ServicesTypes.h"

#include "platform/DesktopGamesService.h"
#include "platform/Haptics.h"
#include "platform/RecordingGamesService.h"
#include "support/ServicesTestSettings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using game::PlayGamesManager;
using platform::AchievementState;
using platform::HapticKind;
using platform::SignInStatus;
using Calls = std::vector<std::string>;

namespace {

// Both scenes carry a manager, so loading the second one creates the copy that must remove itself.
constexpr const char* kSceneWithManager = R"({"objects": [
    {"name": "Main Camera"},
    {"name": "PlayGames", "components": [{"type": "PlayGamesManager"}]}]})";

class PlayGamesManagerTest : public ::testing::Test {
protected:
    // The service is installed before a scene loads, because the first manager activates it and
    // signs in as it starts.
    void SetUp() override {
        game::registerServicesTypes();
        eng.write("settings/services.json", testing_support::kServicesSettings);
        eng.write("scenes/Title.json", kSceneWithManager);
        eng.write("scenes/Map.json", kSceneWithManager);
        eng.start();
        platform::setGamesService(&service);
        platform::setHaptics(&haptics);
    }
    // Both hold plain pointers to fixture members, so they are cleared while those members still
    // exist.
    void TearDown() override {
        platform::setGamesService(nullptr);
        platform::setHaptics(nullptr);
    }
    // Returns whatever Instance holds, so after a second scene load this is still the first
    // manager, not the new copy.
    PlayGamesManager& start(const std::string& scene = "Title") {
        std::string error;
        EXPECT_TRUE(eng->scenes().loadNow(scene, &error)) << error;
        return *PlayGamesManager::Instance;
    }
    /// Starts signed in, with an empty cache, and forgets the start-up calls.
    PlayGamesManager& startSignedIn() {
        PlayGamesManager& m = start();
        EXPECT_TRUE(service.signedIn);
        service.calls.clear();
        return m;
    }

    testing_support::TestEngine eng{"games"};
    platform::RecordingGamesService service;
    platform::RecordingHaptics haptics;
    engine::LogCapture log;
};

} // namespace

TEST_F(PlayGamesManagerTest, FirstManagerActivatesTheClientAndSignsIn) {
    // Set before the start because the cache is filled by the sign-in that the start triggers.
    service.achievements = std::vector<AchievementState>{{"ach-outback", true}, {"ach-forest", false}};
    PlayGamesManager& m = start();
    EXPECT_EQ(service.calls, (Calls{"setDebugLog on", "activate", "authenticate", "loadAchievements"}));
    EXPECT_TRUE(m.gameObject().persistent());
    std::vector<std::string> info;
    // Keeps only Info lines, so that lines of other levels do not disturb the comparison of text
    // and order.
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Info) info.push_back(line.text);
    EXPECT_EQ(info, (Calls{"Google Play Games Activated", "Android Sign-In Successful", "Achievement Cache Loaded"}));
    EXPECT_EQ(m.unlockedAchievements, (std::map<std::string, bool>{{"ach-outback", true}, {"ach-forest", false}}));
}

TEST_F(PlayGamesManagerTest, FailedSignInIsAWarningAndNoRetry) {
    service.signInAnswer = SignInStatus::Canceled;
    start();
    EXPECT_EQ(service.calls, (Calls{"setDebugLog on", "activate", "authenticate"}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Android Sign-In Failed"));
    // Ten idle frames leave the call count at 3, so nothing tries to sign in again by itself.
    eng.frames(10);
    EXPECT_EQ(service.calls.size(), 3u);
}

TEST_F(PlayGamesManagerTest, CacheIsRebuiltFromTheService) {
    PlayGamesManager& m = startSignedIn();
    service.achievements = std::vector<AchievementState>{{"ach-mines", true}, {"ach-mines", false}, {"ach-snow", true}};
    m.LoadAchievementsCache();
    EXPECT_EQ(m.unlockedAchievements, (std::map<std::string, bool>{{"ach-mines", false}, {"ach-snow", true}}))
        << "a later entry with the same id wins";

    log.clear();
    // An empty answer still clears the two entries cached above instead of keeping old ones, and
    // the success line is not logged.
    service.achievements.reset(); // the service gives nothing
    m.LoadAchievementsCache();
    EXPECT_TRUE(m.unlockedAchievements.empty());
    EXPECT_FALSE(log.contains("Achievement Cache Loaded"));
}

TEST_F(PlayGamesManagerTest, WorldUnlocksReportTheirConfiguredIds) {
    PlayGamesManager& m = startSignedIn();
    using Unlock = void (PlayGamesManager::*)();
    // Pairs each unlock method with the id that the test settings give it, so a mix-up of two
    // worlds shows up as a wrong id in the call.
    const std::pair<Unlock, const char*> table[] = {
        {&PlayGamesManager::UnlockCountryside, "ach-countryside"}, {&PlayGamesManager::UnlockOutback, "ach-outback"},
        {&PlayGamesManager::UnlockForest, "ach-forest"},           {&PlayGamesManager::UnlockMines, "ach-mines"},
        {&PlayGamesManager::UnlockVolcano, "ach-volcano"},         {&PlayGamesManager::UnlockDesert, "ach-desert"},
        {&PlayGamesManager::UnlockSnow, "ach-snow"},
    };
    for (const auto& [unlock, id] : table) {
        // Cleared for each row, so the comparison also proves that one unlock sends exactly one
        // report.
        service.calls.clear();
        (m.*unlock)();
        EXPECT_EQ(service.calls, Calls{std::string("reportProgress ") + id + " 100"});
        EXPECT_TRUE(m.unlockedAchievements.at(id));
        EXPECT_TRUE(log.contains(engine::LogLevel::Info, std::string("Achievement Unlocked: ") + id));
    }
}

TEST_F(PlayGamesManagerTest, UnlockRule) {
    PlayGamesManager& m = startSignedIn();
    m.UnlockCountryside(); // first win of level 15
    m.UnlockCountryside(); // later wins: cached, no call
    EXPECT_EQ(service.calls, Calls{"reportProgress ach-countryside 100"});

    service.calls.clear();
    // Marks the entry by hand as a loaded cache would, so the unlock below must send nothing
    // although this run never reported it.
    m.unlockedAchievements["ach-desert"] = true; // completed on the service, loaded at sign-in
    m.UnlockDesert();
    m.UnlockAchievement("");
    EXPECT_TRUE(service.calls.empty());

    service.reportsSucceed = false;
    log.clear();
    m.UnlockForest();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Achievement Unlock Failed"));
    // A failed report must not be cached as unlocked, or the achievement would be lost for this
    // run. A missing entry also reads as false here, and the second UnlockForest sends the report
    // again.
    EXPECT_FALSE(m.unlockedAchievements["ach-forest"]);
    service.reportsSucceed = true;
    m.UnlockForest();
    EXPECT_EQ(service.calls, (Calls{"reportProgress ach-forest 100", "reportProgress ach-forest 100"}));
}

TEST_F(PlayGamesManagerTest, SignedOutRequestsStartASignInAndAreDropped) {
    service.signInAnswer = SignInStatus::InternalError;
    PlayGamesManager& m = start();
    service.calls.clear();
    m.UnlockOutback(); // winning level 30 while signed out
    m.PostGravelyardScore(42);
    // Each of the two requests starts its own sign-in, and neither the achievement nor the score
    // is sent.
    EXPECT_EQ(service.calls, (Calls{"authenticate", "authenticate"}));

    service.signInAnswer = SignInStatus::Success;
    service.calls.clear();
    // The request that triggers a successful sign-in is not sent afterwards; the caller has to ask
    // again, as the next line does.
    m.UnlockOutback(); // this one signs in ...
    m.UnlockOutback(); // ... the next win reports
    EXPECT_EQ(service.calls, (Calls{"authenticate", "loadAchievements", "reportProgress ach-outback 100"}));
}

TEST_F(PlayGamesManagerTest, ScorePost) {
    PlayGamesManager& m = startSignedIn();
    // The first win of level 105: the score (total play time, fraction dropped), then the snow achievement.
    const float totalPlayTime = 42.9f;
    // The cast drops the fraction, so 42.9 is posted as 42.
    m.PostGravelyardScore(static_cast<int64_t>(totalPlayTime));
    m.UnlockSnow();
    EXPECT_EQ(service.calls, (Calls{"reportScore 42 board-time", "reportProgress ach-snow 100"}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Score Submitted Successfully"));

    service.reportsSucceed = false;
    // This score does not fit in 32 bits, so it would arrive changed if a step on the way narrowed
    // it.
    m.PostGravelyardScore(5000000000);
    EXPECT_EQ(service.calls.back(), "reportScore 5000000000 board-time");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Score Submission Failed"));
}

TEST_F(PlayGamesManagerTest, ScreensPulseThenOpenOrSignIn) {
    using Screen = void (PlayGamesManager::*)();
    const std::pair<Screen, const char*> screens[] = {
        {&PlayGamesManager::ShowGravelyardLeaderboardUI, "showLeaderboard board-time"},
        {&PlayGamesManager::ShowAchievementsUI, "showAchievements"},
        {&PlayGamesManager::ShowLeaderboardsUI, "showAllLeaderboards"},
    };
    PlayGamesManager& m = startSignedIn();
    for (const auto& [show, call] : screens) {
        service.calls.clear();
        haptics.pulses.clear();
        (m.*show)();
        EXPECT_EQ(service.calls, Calls{call});
        EXPECT_EQ(haptics.pulses, std::vector<HapticKind>{HapticKind::Selection});
    }
    // Signed out, a press still gives its one pulse, but it leads to a sign-in attempt instead of
    // the screen.
    service.signedIn = false;
    service.signInAnswer = SignInStatus::Canceled;
    for (const auto& [show, call] : screens) {
        service.calls.clear();
        haptics.pulses.clear();
        (m.*show)();
        EXPECT_EQ(service.calls, Calls{"authenticate"}) << call << ": no screen afterwards";
        EXPECT_EQ(haptics.pulses.size(), 1u);
    }
    // A stored 1 turns vibration off; with nothing stored, the presses above did pulse.
    eng->prefs().setInt("vibrationStatus", 1);
    haptics.pulses.clear();
    m.ShowAchievementsUI();
    EXPECT_TRUE(haptics.pulses.empty()) << "vibration off";
}

TEST_F(PlayGamesManagerTest, LaterManagerRemovesItselfAndTheFirstKeepsItsCache) {
    PlayGamesManager& first = startSignedIn();
    first.UnlockVolcano();
    start("Map");
    // The copy is gone only after a frame has run, so the count of managers is taken after it.
    eng.frames(1);
    EXPECT_EQ(PlayGamesManager::Instance.get(), &first);
    EXPECT_EQ(eng->world().findObjectsOfType<PlayGamesManager>().size(), 1u);
    EXPECT_TRUE(first.unlockedAchievements.at("ach-volcano"));
    // The list still holds only the unlock from before the scene change, because start does not
    // clear it.
    EXPECT_EQ(service.calls, Calls{"reportProgress ach-volcano 100"}) << "the copy neither activates nor signs in";
}

TEST_F(PlayGamesManagerTest, WithTheDesktopClientUnlocksLastAcrossRuns) {
    platform::DesktopGamesService desktop;
    // Replaces the recorder before the first manager starts, so activation and sign-in already go
    // to the desktop client.
    platform::setGamesService(&desktop);
    start().UnlockCountryside();
    EXPECT_TRUE(log.contains("Achievement Unlocked: ach-countryside"));
    eng.stop();

    eng.start(); // the next run, same data folder
    // Drops the first run's unlock line, which would otherwise make the last check fail.
    log.clear();
    PlayGamesManager& m = start();
    // The new run's cache can know this only from what the desktop client kept, so the second
    // unlock is not reported again.
    EXPECT_TRUE(m.unlockedAchievements.at("ach-countryside"));
    m.UnlockCountryside();
    EXPECT_FALSE(log.contains("Achievement Unlocked"));
    platform::setGamesService(nullptr);
}
