/*
 * Runs the advert handler against a recording SDK whose loads, closes and rewards the tests answer
 * by hand, and checks pacing, rewards and the hand-over between threads. startLevel loads a scene
 * with the handler in it, fill answers one of its load requests, and playTime writes the stored
 * times that the pacing rule reads. SDK events take effect in a later frame, so many tests check
 * once before eng.frames and again after it. Preferences and sdk.loads carry over when a test
 * starts several levels. The last test swaps in the desktop SDK, which works on its own thread.
 */
#include "game/services/AdsHandler.h"
#include "game/services/ServicesTypes.h"

#include "engine/core/Reflect.h"
#include "platform/DesktopAdvertSdk.h"
#include "platform/RecordingAdvertSdk.h"
#include "support/ServicesTestSettings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using game::AdsHandler;
using platform::AdvertKind;
using platform::RecordingAdvert;

namespace {

// Stands in for the level controller: the reward calls its nextLevel by name.
struct LevelControllerStandIn : engine::Component {
    int nextLevelCalls = 0;
    void nextLevel() { ++nextLevelCalls; }
    // The component answers to the type name GameScript, so a lookup by that name finds this
    // counter instead of the real controller.
    static void describe(engine::TypeBuilder<LevelControllerStandIn>& t) {
        t.name("GameScript").op("nextLevel", &LevelControllerStandIn::nextLevel);
    }
};

// Each level file gets this same JSON, so only the scene name and the stored open level tell one
// level from another.
constexpr const char* kLevel = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "AdsHandler"}]}]})";

class AdsHandlerTest : public ::testing::Test {
protected:
    // The SDK is installed before a level is loaded, because the handler initializes it and
    // requests adverts during the level start. Installed later, the recorder would miss those
    // requests.
    void SetUp() override {
        game::registerServicesTypes();
        eng.write("settings/services.json", testing_support::kServicesSettings);
        for (const char* level : {"3", "4", "12", "30", "105"}) eng.write(std::string("scenes/") + level + ".json", kLevel);
        eng.start();
        platform::setAdvertSdk(&sdk);
    }
    // setAdvertSdk holds a plain pointer to a fixture member, so it is cleared while that member
    // still exists.
    void TearDown() override { platform::setAdvertSdk(nullptr); }

    // The open level is written before the load because the advert requests are already in
    // sdk.loads when loadNow returns. The returned handler, camera and controller belong to this
    // scene, so a second startLevel leaves earlier references out of date.
    AdsHandler& startLevel(const std::string& level, int open) {
        prefs().setInt("level_activeCount_memory", open);
        std::string error;
        EXPECT_TRUE(eng->scenes().loadNow(level, &error)) << error;
        camera = eng->world().find("Main Camera");
        controller = &camera->addComponent<LevelControllerStandIn>();
        return *camera->getComponent<AdsHandler>();
    }
    /// Answers the scene's latest load of that kind, as the network would, then lets a frame run.
    std::shared_ptr<RecordingAdvert> fill(AdvertKind kind, bool filled = true) {
        // Searches from the end because requests of earlier scenes stay in the list. After levels
        // 3 and 4 it holds Rewarded, Interstitial, Rewarded, and a search for Rewarded must give
        // index 2, not 0. The test i-- > 0 also copes with an empty list, where size() - 1 would
        // wrap around.
        for (size_t i = sdk.loads.size(); i-- > 0;)
            if (sdk.loads[i].kind == kind) {
                auto advert = sdk.completeLoad(i, filled);
                // Completing the load only queues the result; the handler takes it over during
                // this frame.
                eng.frames(1);
                return advert;
            }
        ADD_FAILURE() << "no load of that kind";
        return nullptr;
    }
    // The values are seconds of counted play, not clock times, so a gap is a plain difference: a
    // total of 949 with the last advert at 650 means 299 s.
    void playTime(float total, float lastFull, float restart, float lastReward) {
        prefs().setFloat("GameplayTimeTotal", total);
        prefs().setFloat("lastAdShownTime", lastFull);
        prefs().setFloat("adRestartTime", restart);
        prefs().setFloat("lastAdShownTimeRewarded", lastReward);
    }
    engine::PrefStore& prefs() { return eng->prefs(); }
    // Opens a fresh store from the file, so it shows only what was really saved, unlike prefs(),
    // which also holds unsaved changes.
    engine::PrefStore onDisk() const { return engine::PrefStore(eng.dir() / "prefs.json"); }

    testing_support::TestEngine eng{"ads"};
    platform::RecordingAdvertSdk sdk;
    engine::GameObject* camera = nullptr;
    LevelControllerStandIn* controller = nullptr;
};

} // namespace

TEST_F(AdsHandlerTest, LevelStartLoadsARewardedAdvertAndFromLevelFourAFullScreenOne) {
    startLevel("3", 3);
    EXPECT_EQ(sdk.initializations, 1);
    ASSERT_EQ(sdk.loads.size(), 1u);
    EXPECT_EQ(sdk.loads[0].kind, AdvertKind::Rewarded);
    EXPECT_EQ(sdk.loads[0].unitId, "unit-reward");

    startLevel("4", 4);
    EXPECT_EQ(sdk.initializations, 2) << "again at every level start";
    // The list is a running total: one request from level 3 plus two from level 4, the full-screen
    // one first.
    ASSERT_EQ(sdk.loads.size(), 3u);
    EXPECT_EQ(sdk.loads[1].kind, AdvertKind::Interstitial);
    EXPECT_EQ(sdk.loads[1].unitId, "unit-full");
    EXPECT_EQ(sdk.loads[2].kind, AdvertKind::Rewarded);
}

TEST_F(AdsHandlerTest, PacingRuleOnTheStoredPlayTime) {
    AdsHandler& ads = startLevel("12", 30);
    struct Case {
        float total, lastFull, restart, lastReward;
        bool allowed;
        const char* why;
    };
    // In the sixth row 1400 - 1000 = 400 s passes the 300 s interval, but 1400 - 1100 = 300 s
    // since the reward is short of 600. The last row reaches 1700 - 1100 = 600 and passes. The
    // fourth row shows that a restart time of 0 does not lift the 600 s rule.
    const Case cases[] = {
        {949, 650, 300, 0, false, "299 s since the last full-screen advert"},
        {950, 650, 300, 0, true, "equality passes"},
        {599, 0, 300, 0, false, "first run: 600 s of play before any"},
        {599, 0, 0, 0, false, "no restart time (title never shown): the 600 s rule still holds"},
        {600, 0, 0, 0, true, "600 s reached"},
        {1400, 1000, 300, 1100, false, "reward 100 s after the last advert: 600 s more"},
        {1700, 1000, 300, 1100, true, "600 s after the reward"},
    };
    // One handler serves all rows because the rule reads the preferences again at each call.
    for (const Case& c : cases) {
        playTime(c.total, c.lastFull, c.restart, c.lastReward);
        EXPECT_EQ(ads.InterstitialConditionsMet(), c.allowed) << c.why;
    }
}

TEST_F(AdsHandlerTest, FullScreenStepHandsBackAtOnceWhenNoAdvertShows) {
    struct Case {
        const char* why;
        int open;
        bool loadFills;
        float total;
    };
    // A total of 5000 s satisfies the pacing, so the first two rows fail only for want of a loaded
    // advert. The third has the advert, but 100 s is below the 600 s minimum.
    const Case cases[] = {
        {"level 3 or less holds none", 3, true, 5000},
        {"failed load", 4, false, 5000},
        {"pacing not met", 4, true, 100},
    };
    for (const Case& c : cases) {
        AdsHandler& ads = startLevel("4", c.open);
        // With open level 3 there is no full-screen request to answer, and fill would report a
        // failure.
        if (c.open >= 4) fill(AdvertKind::Interstitial, c.loadFills);
        playTime(c.total, 0, 300, 0);
        int handBacks = 0;
        ads.ShowInterstitialAd([&] { ++handBacks; });
        EXPECT_EQ(handBacks, 1) << c.why << ": within the call";
        // A stamp written without a shown advert would delay the next one for no reason.
        EXPECT_EQ(prefs().getFloat("lastAdShownTime"), 0.f) << c.why;
        eng.frames(3);
        EXPECT_EQ(handBacks, 1) << c.why << ": exactly once";
    }
}

TEST_F(AdsHandlerTest, FullScreenAdvertClosedOnTheSdkThreadHandsBackOnceOnTheMainThread) {
    AdsHandler& ads = startLevel("12", 30);
    auto advert = fill(AdvertKind::Interstitial);
    playTime(1000, 0, 300, 0);

    const std::thread::id main = std::this_thread::get_id();
    std::thread::id calledOn;
    int handBacks = 0;
    ads.ShowInterstitialAd([&] {
        ++handBacks;
        calledOn = std::this_thread::get_id();
    });
    EXPECT_EQ(advert->shows(), 1);
    EXPECT_EQ(handBacks, 0) << "the switch waits for the advert";
    EXPECT_EQ(onDisk().getFloat("lastAdShownTime"), 1000.f) << "stamped and saved before it shows";

    // The thread is joined before the checks, so they see a finished close and do not race with
    // it.
    std::thread sdkThread([&] { advert->close(); });
    sdkThread.join();
    EXPECT_EQ(handBacks, 0) << "nothing runs on the SDK's thread";
    EXPECT_FALSE(advert->destroyed());
    eng.frames(1);
    EXPECT_EQ(handBacks, 1);
    EXPECT_EQ(calledOn, main);
    EXPECT_TRUE(advert->destroyed());
    EXPECT_FALSE(*ads._interstitialAd);

    advert->failToShow(); // a stray second event
    eng.frames(2);
    EXPECT_EQ(handBacks, 1) << "exactly once";
}

TEST_F(AdsHandlerTest, FullScreenAdvertThatFailsToShowStillHandsBack) {
    AdsHandler& ads = startLevel("12", 30);
    auto advert = fill(AdvertKind::Interstitial);
    playTime(1000, 0, 300, 0);
    int handBacks = 0;
    ads.ShowInterstitialAd([&] { ++handBacks; });
    std::thread([&] { advert->failToShow("no network"); }).join();
    eng.frames(1);
    EXPECT_EQ(handBacks, 1);
    EXPECT_TRUE(advert->destroyed());
    // The stamp is still 1000 although the advert never appeared, so 1200 - 1000 = 200 s stays
    // under the 300 s interval.
    playTime(1200, prefs().getFloat("lastAdShownTime"), 300, 0);
    EXPECT_FALSE(ads.InterstitialConditionsMet()) << "the pacing interval restarted at the failed show";
}

TEST_F(AdsHandlerTest, LoadFromAnotherThreadFillsTheHandleOnlyOnTheMainThread) {
    AdsHandler& ads = startLevel("12", 30);
    std::shared_ptr<RecordingAdvert> advert;
    std::thread([&] {
        // Completes the load directly instead of through fill, whose frame would hide the state
        // between the SDK's answer and the main thread taking it.
        for (size_t i = 0; i < sdk.loads.size(); ++i)
            if (sdk.loads[i].kind == AdvertKind::Rewarded) advert = sdk.completeLoad(i);
    }).join();
    ASSERT_TRUE(advert);
    EXPECT_FALSE(*ads._rewardedAd) << "not touched from the SDK's thread";
    EXPECT_FALSE(ads.IsRewardedAdAvailable());
    eng.frames(1);
    EXPECT_EQ(*ads._rewardedAd, advert);
    EXPECT_TRUE(ads.IsRewardedAdAvailable());
    advert->canShowResult = false;
    EXPECT_FALSE(ads.IsRewardedAdAvailable()) << "the SDK must also say it can show";
}

TEST_F(AdsHandlerTest, RewardOpensTheNextLevelByTheProgressionRule) {
    struct Case {
        const char* level;
        int open;
        int openAfter;
    };
    const Case cases[] = {
        {"30", 30, 31},    // skipping the highest open level opens the next
        {"12", 30, 30},    // a replayed level opens nothing
        {"105", 105, 105}, // the last level: nothing to open (the controller opens the credits)
    };
    for (const Case& c : cases) {
        AdsHandler& ads = startLevel(c.level, c.open);
        auto advert = fill(AdvertKind::Rewarded);
        // 777 is a recognizable total, so the stamp found on disk can only come from this reward.
        prefs().setFloat("GameplayTimeTotal", 777);
        const size_t loadsBefore = sdk.loads.size();
        ads.ShowRewardedAd();
        ASSERT_EQ(advert->shows(), 1) << c.level;
        // The advert counts as used as soon as it is shown, before the reward or a close arrives.
        EXPECT_FALSE(ads.IsRewardedAdAvailable()) << c.level << ": one reward per scene";

        std::thread([&] { advert->earnReward(); }).join();
        EXPECT_EQ(controller->nextLevelCalls, 0) << c.level;
        eng.frames(1);
        EXPECT_EQ(prefs().getInt("level_activeCount_memory"), c.openAfter) << c.level;
        EXPECT_EQ(onDisk().getFloat("lastAdShownTimeRewarded"), 777.f) << c.level;
        // Level and stamp are both read back from the file, so an earned reward survives a run
        // that ends right after this frame.
        EXPECT_EQ(onDisk().getInt("level_activeCount_memory"), c.openAfter) << c.level;
        EXPECT_EQ(controller->nextLevelCalls, 1) << c.level;
        EXPECT_EQ(sdk.loads.size(), loadsBefore) << c.level << ": no new rewarded advert in this scene";
    }
}

TEST_F(AdsHandlerTest, ClosingTheRewardedAdvertWithoutTheRewardChangesNothing) {
    AdsHandler& ads = startLevel("30", 30);
    auto advert = fill(AdvertKind::Rewarded);
    ads.ShowRewardedAd();
    advert->close();
    eng.frames(2);
    EXPECT_EQ(prefs().getInt("level_activeCount_memory"), 30);
    // hasKey tells a missing stamp from a stored 0, which getFloat would not.
    EXPECT_FALSE(prefs().hasKey("lastAdShownTimeRewarded"));
    EXPECT_EQ(controller->nextLevelCalls, 0);
}

TEST_F(AdsHandlerTest, NoRewardedAdvertMeansTheButtonDoesNothing) {
    AdsHandler& ads = startLevel("30", 30);
    // Answers the request as failed, so the handler has no advert to show and the press must end
    // without a reward.
    fill(AdvertKind::Rewarded, false);
    EXPECT_FALSE(ads.IsRewardedAdAvailable());
    ads.ShowRewardedAd();
    eng.frames(1);
    EXPECT_EQ(controller->nextLevelCalls, 0);
}

TEST_F(AdsHandlerTest, CallbackAfterTheSceneHasGoneIsDropped) {
    startLevel("12", 30);
    eng.write("scenes/Other.json", R"({"objects": [{"name": "x"}]})");
    ASSERT_TRUE(eng->scenes().loadNow("Other"));
    // Load 0 was requested by the level that has just been replaced, so its answer finds no live
    // handler.
    std::thread([&] { sdk.completeLoad(0); }).join();
    eng.frames(2); // nobody drains the old handler's queue, and nothing dangles
    SUCCEED();
}

TEST_F(AdsHandlerTest, RewardWithoutALevelControllerIsAnErrorNotACrash) {
    AdsHandler& ads = startLevel("30", 30);
    // The frame after destroy lets the removal finish before the reward looks for the controller.
    eng->world().destroy(controller);
    eng.frames(1);
    auto advert = fill(AdvertKind::Rewarded);
    ads.ShowRewardedAd();
    engine::LogCapture log;
    advert->earnReward();
    eng.frames(1);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no GameScript"));
    // The progress from 30 to 31 is kept even though no controller could make the switch.
    EXPECT_EQ(prefs().getInt("level_activeCount_memory"), 31);
}

// Builds its own engine because the fixture writes settings/services.json, and this case needs
// that file to be absent.
TEST(AdsHandlerServicesOffTest, WithoutSettingsNoAdvertAndTheSwitchIsNeverHeld) {
    game::registerServicesTypes();
    testing_support::TestEngine eng("ads-off");
    eng.write("scenes/30.json", kLevel);
    eng.start();
    platform::RecordingAdvertSdk sdk;
    platform::setAdvertSdk(&sdk);
    ASSERT_TRUE(eng->scenes().loadNow("30"));
    auto* ads = eng->world().find("Main Camera")->getComponent<AdsHandler>();
    // 5000 s would satisfy the pacing, so only the missing settings can explain that no advert
    // shows.
    eng->prefs().setFloat("GameplayTimeTotal", 5000);
    int handBacks = 0;
    ads->ShowInterstitialAd([&] { ++handBacks; });
    // The recorder is a local and this test has no TearDown, so it is unset here.
    platform::setAdvertSdk(nullptr);
    EXPECT_EQ(sdk.initializations, 0);
    EXPECT_TRUE(sdk.loads.empty());
    EXPECT_EQ(handBacks, 1);
    EXPECT_FALSE(ads->IsRewardedAdAvailable());
}

// The advert SDK that runs here, end to end: its own thread loads, shows and closes the advert
// (nobody presents it in a test, so it closes itself after its countdown).
TEST_F(AdsHandlerTest, DesktopSdkFullScreenAdvertBetweenTwoLevels) {
    platform::DesktopAdvertBehaviour quick;
    quick.loadSeconds = 0;
    quick.interstitialSeconds = 0.05f;
    platform::DesktopAdvertSdk desktop(quick);
    platform::setAdvertSdk(&desktop);
    AdsHandler& ads = startLevel("12", 30);
    // Both waits share this one deadline, so together they wait about five seconds at most, even
    // if the SDK never answers.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto runUntil = [&](auto done) {
        while (!done() && std::chrono::steady_clock::now() < until) {
            // The frame lets the handler take queued events; the short sleep gives the SDK's
            // thread time to produce them.
            eng.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, so a condition met just as the time ran out still counts.
        return done();
    };
    ASSERT_TRUE(runUntil([&] { return *ads._interstitialAd && ads.IsRewardedAdAvailable(); }));
    playTime(1000, 0, 300, 0);
    bool handedBack = false;
    ads.ShowInterstitialAd([&] { handedBack = true; });
    EXPECT_TRUE(desktop.onScreen());
    EXPECT_FALSE(handedBack);
    EXPECT_TRUE(runUntil([&] { return handedBack; }));
    EXPECT_FALSE(desktop.onScreen());
}
