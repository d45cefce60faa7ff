/*
 * Runs the play-time tracker through simulated frames and checks what it counts, when it saves and
 * that a single tracker survives a scene change. Live figures come from the static Instance, while
 * stored() rereads the preference file, so the gap between them is what a killed run would lose. A
 * frame lasts 1/60 s unless a test passes its own step.
 */
#include "game/services/GameplayTimeTotalr.h"
#include "game/services/ServicesTypes.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

using game::GameplayTimeTotalr;

namespace {

// Both scenes carry a tracker, so going from one to the other produces the duplicate that must
// remove itself.
constexpr const char* kSceneWithTracker = R"({"objects": [
    {"name": "Main Camera"},
    {"name": "PlayTime", "components": [{"type": "GameplayTimeTotalr"}]}]})";

class GameplayTimeTotalrTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerServicesTypes();
        eng.write("scenes/Title.json", kSceneWithTracker);
        eng.write("scenes/Map.json", kSceneWithTracker);
        eng.start();
    }
    void load(const std::string& scene) {
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow(scene, &error)) << error;
    }
    /// What a new run would read from disk.
    float stored(const char* key) const { return engine::PrefStore(eng.dir() / "prefs.json").getFloat(key); }
    testing_support::TestEngine eng{"playtime"};
};

} // namespace

TEST_F(GameplayTimeTotalrTest, CountsGameTimeAndStoresItEverySecond) {
    load("Title");
    ASSERT_TRUE(GameplayTimeTotalr::Instance);
    EXPECT_EQ(GameplayTimeTotalr::Instance->TimePlayedTotal, 0.f) << "first launch: nothing stored";
    // 5400 frames of 1/60 s make 90 s.
    eng.frames(90 * 60);
    EXPECT_NEAR(GameplayTimeTotalr::Instance->TimePlayedTotal, 90.f, 0.05f);
    EXPECT_NEAR(GameplayTimeTotalr::Instance->TimePlayedSession, 90.f, 0.05f);
    for (const char* key : {"GameplayTimeTotal", "GameplayTimeSession"}) {
        EXPECT_GE(stored(key), 89.f) << key << " lags by at most one save interval";
        EXPECT_LE(stored(key), 90.05f) << key;
    }
}

TEST_F(GameplayTimeTotalrTest, TimeScaleZeroAddsNothing) {
    load("Title");
    eng.frames(60);
    const float before = GameplayTimeTotalr::Instance->TimePlayedTotal;
    eng->clock().setTimeScale(0);
    // 600 steps of one second each add nothing, because the tracker counts scaled time and the
    // scale is 0.
    eng.frames(600, 1.f); // ten minutes in the pause window
    EXPECT_EQ(GameplayTimeTotalr::Instance->TimePlayedTotal, before);
    eng->clock().setTimeScale(0.5f);
    // 120 frames are 2 s of real time, which at half speed is 1 s of game time.
    eng.frames(120);
    EXPECT_NEAR(GameplayTimeTotalr::Instance->TimePlayedTotal, before + 1.f, 0.02f) << "game time, not real time";
}

TEST_F(GameplayTimeTotalrTest, OneTrackerForTheWholeRun) {
    // Stored before the load because the tracker reads its starting total when it starts.
    eng->prefs().setFloat("GameplayTimeTotal", 500);
    load("Title");
    engine::Ref<GameplayTimeTotalr> first = GameplayTimeTotalr::Instance;
    eng.frames(60);
    const float before = first->TimePlayedTotal;
    EXPECT_NEAR(before, 501.f, 0.02f);

    load("Map"); // brings a second tracker, which removes itself
    eng.frames(1);
    EXPECT_EQ(GameplayTimeTotalr::Instance, first);
    EXPECT_EQ(eng->world().findObjectsOfType<GameplayTimeTotalr>().size(), 1u);
    EXPECT_TRUE(first->gameObject().persistent());
    // With the frame above this makes 60 frames, so the total grows by exactly one second.
    eng.frames(59);
    EXPECT_NEAR(first->TimePlayedTotal, before + 1.f, 0.02f) << "no jump, no reload";
    // The session counts the 120 frames of both scenes and starts from 0, not from the stored 500.
    EXPECT_NEAR(first->TimePlayedSession, 2.f, 0.02f);
}

TEST_F(GameplayTimeTotalrTest, PauseAndQuitStoreAtOnce) {
    load("Title");
    eng.frames(90); // 1.5 s: the last timed save was at 1 s
    const float live = GameplayTimeTotalr::Instance->TimePlayedTotal;
    // The file still holds the save from about 1 s, while the live total is about 1.5 s.
    EXPECT_LT(stored("GameplayTimeTotal"), live);
    eng->applicationPause(true);
    EXPECT_EQ(stored("GameplayTimeTotal"), live) << "a kill after the pause loses nothing";
    EXPECT_EQ(stored("GameplayTimeSession"), GameplayTimeTotalr::Instance->TimePlayedSession);

    eng->applicationPause(false);
    eng.frames(30);
    const float atQuit = GameplayTimeTotalr::Instance->TimePlayedTotal;
    eng.stop();
    EXPECT_EQ(stored("GameplayTimeTotal"), atQuit);
}

TEST_F(GameplayTimeTotalrTest, LongTotalsKeepCounting) {
    // A float alone stops growing by 1/60 s once past about 145 hours.
    eng->prefs().setFloat("GameplayTimeTotal", 600000);
    load("Title");
    // Near 600000 neighbouring floats are 0.0625 apart, so adding 1/60 s to a float would round
    // back to the same value. The 3600 frames must still add up to 60 s.
    eng.frames(60 * 60);
    EXPECT_NEAR(GameplayTimeTotalr::Instance->TimePlayedTotal, 600060.f, 0.1f);
}

TEST_F(GameplayTimeTotalrTest, WholeSecondsAndReset) {
    load("Title");
    GameplayTimeTotalr& t = *GameplayTimeTotalr::Instance;
    t.TimePlayedTotal = 42.9f;
    t.TimePlayedSession = 7.99f;
    // Fractions are dropped, not rounded: 42.9 gives 42 and 7.99 gives 7.
    EXPECT_EQ(t.GetTotalTimeSeconds(), 42);
    EXPECT_EQ(t.GetSessionTimeSeconds(), 7);
    eng.frames(1);
    EXPECT_GT(t.TimePlayedTotal, 42.9f) << "a figure written from outside is counted on";
    t.ResetTimer();
    EXPECT_EQ(t.TimePlayedTotal, 0.f);
    // No frame runs after the reset, so the zeros must have been saved within the call.
    EXPECT_EQ(stored("GameplayTimeTotal"), 0.f);
    EXPECT_EQ(stored("GameplayTimeSession"), 0.f);
}
