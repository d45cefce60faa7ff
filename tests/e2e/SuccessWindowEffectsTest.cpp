// The shipped success window's effects, headless on level "1": opened over a paused game, it
// throws its three confetti bursts (drawn over the UI) and its "next" button starts beating
// 3 real seconds after its grow, each burst with a bang; the credits heading pops in; the mission
// outlines of a shipped goal pulse.

#include "support/ShippedGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GameScript.h"
#include "game/missions/LevelObjects.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "game/uianim/heart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class SuccessWindowEffects : public testing_support::ShippedGameTest {};

// Time scale goes to 0 before the window opens, so whatever moves after that has to run on real
// time. The checks follow one timeline from the opening: bursts at 90 frames, the finished grow at
// 120, the beat by 300.
TEST_F(SuccessWindowEffects, ConfettiAndTheNextButtonsBeatPlayWhileTheGameIsPaused) {
    startEngine();
    loadScene("1");
    frames(30);
    // Without this stop, effects driven by scaled game time would pass as well.
    eng->clock().setTimeScale(0);
    find("Main Camera").getComponent<game::GameScript>()->createSuccessfulWindow();
    const std::string bursts = "Canvas/MissionSuccessfulWindow/SuccessConfetti/";
    frames(90); // 1.5 s
    for (const char* burst : {"Left", "Right", "Middle"}) {
        engine::GameObject& o = find(bursts + burst);
        EXPECT_TRUE(o.activeSelf()) << burst;
        auto* ps = o.getComponent<engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr) << burst;
        EXPECT_GT(ps->particleCount(), 0) << burst << " in the air at time scale 0";
        EXPECT_TRUE(ps->overUi) << burst;
    }
    engine::GameObject& next = find("Canvas/MissionSuccessfulWindow/next");
    auto* beat = next.getComponent<game::heart>();
    ASSERT_NE(beat, nullptr);
    // The 90 frames above and these 30 make 120, two seconds after the opening. The grow has to be
    // over by then while the heart component is still disabled.
    frames(30);
    ASSERT_TRUE(next.getComponent<game::UI_Anim_ControllableDoubleGrow>()->DoneAnim) << "grown in by 2 s";
    EXPECT_FALSE(beat->enabled());
    frames(60 * 3);
    EXPECT_TRUE(beat->enabled()) << "beating within 3 s of its grow";
    // A set keeps distinct values only: a button standing still would leave one entry after the
    // 600 frames, so more than five proves movement.
    std::set<float> scales;
    for (int i = 0; i < 60 * 10; ++i) {
        frames(1);
        scales.insert(next.transform().localScale().x);
    }
    EXPECT_GT(scales.size(), 5u) << "it beat at least once in 10 s";
}

TEST_F(SuccessWindowEffects, EachConfettiBurstGoesOffWithABang) {
    startEngine();
    loadScene("1");
    frames(30);
    const std::string bursts = "Canvas/MissionSuccessfulWindow/SuccessConfetti/";
    // Looks the burst up anew at each call and gives null if it has no audio source, hence the
    // null check before the first use.
    auto bang = [&](const char* burst) { return find(bursts + burst).getComponent<engine::AudioSource>(); };
    for (const char* burst : {"Left", "Right", "Middle"}) {
        ASSERT_NE(bang(burst), nullptr) << burst;
        EXPECT_FALSE(bang(burst)->isPlaying()) << burst << " silent until the level is won";
    }
    find("Main Camera").getComponent<game::GameScript>()->createSuccessfulWindow();
    frames(18); // 0.3 s: the first burst only
    EXPECT_TRUE(bang("Left")->isPlaying());
    EXPECT_FALSE(bang("Right")->isPlaying());
    // Now 78 frames, 1.3 s, after the opening. Either of the two later bangs will do, so the test
    // does not fix which one sounds at this moment.
    frames(60);
    EXPECT_TRUE(bang("Right")->isPlaying() || bang("Middle")->isPlaying());
}

TEST_F(SuccessWindowEffects, TheCreditsHeadingPopsInWhenTheCreditsOpen) {
    startEngine();
    loadScene("1");
    frames(30);
    engine::GameObject& heading = find("Canvas/CreditsWindow/Title");
    EXPECT_FLOAT_EQ(heading.transform().localScale().x, 0);
    find("Main Camera").getComponent<game::GameScript>()->CreateCreditsWindow();
    // The dip starts above the expected scales so that the first falling frame replaces it. Scales
    // of 0.5, 1.1, 0.9, 0.8, 1.0 would give a peak of 1.1 and a dip of 0.8.
    float peak = 0, dip = 2;
    bool dipped = false;
    for (int i = 0; i < 60 * 2; ++i) {
        frames(1);
        const float x = heading.transform().localScale().x;
        if (!dipped) peak = std::max(peak, x);
        // The peak is updated first, so this is true only on a frame where the scale fell after
        // reaching full size. The dip is taken last, so that same frame counts.
        if (peak >= 1 && x < peak) dipped = true;
        if (dipped) dip = std::min(dip, x);
    }
    EXPECT_GE(peak, 1.0f);
    EXPECT_TRUE(dipped) << "it shrinks back after the first grow";
    EXPECT_LE(dip, 0.85f + 1e-3f);
    EXPECT_NEAR(heading.transform().localScale().x, 1.0f, 0.05f) << "and settles full size";
}

TEST_F(SuccessWindowEffects, TheShippedMissionOutlinesPulse) {
    startEngine();
    loadScene("GoalArrange");
    frames(2);
    int outlines = 0;
    for (game::LevelObjects* marker : eng->world().findObjectsOfType<game::LevelObjects>()) {
        if (marker->levelObjectType != game::LevelObjects::LevelObjectType::levelObjectShadow) continue;
        ++outlines;
        auto* sprite = marker->gameObject().getComponent<engine::SpriteRenderer>();
        // Markers are sampled one after another, 30 frames each, with a fresh set for each marker.
        std::set<float> alphas;
        for (int i = 0; i < 30; ++i) {
            frames(1);
            alphas.insert(sprite->color.a);
            EXPECT_GE(sprite->color.a, 0.5f - 1e-4f);
            EXPECT_LE(sprite->color.a, 0.8f + 1e-4f);
        }
        EXPECT_GT(alphas.size(), 10u) << marker->gameObject().path();
    }
    // Without this count the test would pass on a scene with no outline at all, since the loop
    // would check nothing.
    EXPECT_EQ(outlines, 2) << "the crate's and the barrel's";
}

} // namespace
