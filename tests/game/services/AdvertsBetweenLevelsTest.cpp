// The adverts with the real level controller: a full-screen advert between two levels holds the
// switch until it closes, and an earned reward skips the level.
#include "game/GameTypes.h"
#include "game/level/GameScript.h"
#include "game/services/AdsHandler.h"

#include "platform/RecordingAdvertSdk.h"
#include "support/ServicesTestSettings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <thread>

using platform::AdvertKind;

namespace {

// The real controller shares the camera with the handler. Levels 4 and 30 are the starting points
// of the two tests, 5 and 31 the levels they must reach.
constexpr const char* kLevel = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera",
     "components": [{"type": "GameScript"}, {"type": "AdsHandler"}, {"type": "AppRatingPrompt"}]}]})";

class AdvertsBetweenLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerGameTypes();
        eng.write("settings/services.json", testing_support::kServicesSettings);
        for (const char* level : {"4", "5", "30", "31"}) eng.write(std::string("scenes/") + level + ".json", kLevel);
        eng.start();
        platform::setAdvertSdk(&sdk);
    }
    void TearDown() override { platform::setAdvertSdk(nullptr); }

    // The play time decides whether a full-screen advert may show: 1000 s passes the 600 s minimum
    // and the 300 s interval, 100 s passes neither. The values are stored before the load so that
    // the starting level already sees them.
    void startLevel(const char* level, int open, float played) {
        eng->prefs().setInt("level_activeCount_memory", open);
        eng->prefs().setFloat("GameplayTimeTotal", played);
        eng->prefs().setFloat("adRestartTime", 300);
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow(level, &error)) << error;
    }
    // Takes the oldest request of that kind, which is the right one because each test calls it
    // before leaving its first level. It answers from another thread, as an SDK may, and the frame
    // then hands the advert to the handler. Null means that nothing was requested.
    std::shared_ptr<platform::RecordingAdvert> fill(AdvertKind kind) {
        for (size_t i = 0; i < sdk.loads.size(); ++i)
            if (sdk.loads[i].kind == kind) {
                std::shared_ptr<platform::RecordingAdvert> advert;
                std::thread([&] { advert = sdk.completeLoad(i); }).join();
                eng.frames(1);
                return advert;
            }
        return nullptr;
    }
    game::GameScript& controller() { return *eng->world().find("Main Camera")->getComponent<game::GameScript>(); }
    const std::string& scene() { return eng->scenes().activeSceneName(); }

    testing_support::TestEngine eng{"between-levels"};
    platform::RecordingAdvertSdk sdk;
};

} // namespace

TEST_F(AdvertsBetweenLevelsTest, FullScreenAdvertHoldsTheSwitchToTheNextLevelUntilItCloses) {
    startLevel("4", 4, 1000);
    auto advert = fill(AdvertKind::Interstitial);
    ASSERT_TRUE(advert);
    controller().nextLevel();
    eng.frames(60); // past the half second of real time before the advert step
    EXPECT_EQ(advert->shows(), 1);
    // Two more seconds at 60 frames a second, enough to show that no timeout makes the switch
    // behind the advert.
    eng.frames(120);
    EXPECT_EQ(scene(), "4") << "the switch waits for the advert";
    std::thread([&] { advert->close(); }).join();
    // The close is only queued by the other thread; these frames let the handler hand back and the
    // controller load level 5.
    eng.frames(5);
    EXPECT_EQ(scene(), "5");
}

TEST_F(AdvertsBetweenLevelsTest, EarnedRewardSkipsTheLevel) {
    startLevel("30", 30, 100); // too little play for a full-screen advert on the way
    auto advert = fill(AdvertKind::Rewarded);
    ASSERT_TRUE(advert);
    controller().ShowVideoAD();
    ASSERT_EQ(advert->shows(), 1);
    std::thread([&] { advert->earnReward(); }).join();
    // A second of frames covers both the reward and the controller's own delay before the switch.
    eng.frames(60);
    EXPECT_EQ(eng->prefs().getInt("level_activeCount_memory"), 31);
    EXPECT_EQ(scene(), "31");
}
