/*
 * Loads every clip in a fixed list from the shipped assets and checks its format, length and
 * loudness, and how it ends. The loop flag decides the last check: a looping clip must join its
 * own beginning smoothly, any other must fade to near silence. A sound that the game starts to use
 * has to be added to the list by hand to be covered.
 */
#include "support/TestEngine.h"

#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace engine;

namespace {

struct Shipped {
    const char* name;
    bool loop;
};

// Every clip the game names, as tools/make_sounds writes them into assets/sounds.
constexpr Shipped kShipped[] = {
    {"engine_loop", true},   {"joint_motor", true},   {"hook_attach", false},     {"hook_release", false},
    {"drill_loop", true},    {"saw_loop", true},      {"jackhammer_loop", true},  {"water_spray_loop", true},
    {"pour_loop", true},     {"cannon_fire", false},  {"missile_fire", false},    {"torpedo_fire", false},
    {"explosion", false},    {"stone_hit", false},    {"stone_break", false},     {"tree_fall", false},
    {"ground_dig", false},   {"siren_loop", true},    {"horn", false},            {"submarine_loop", true},
    {"rotor_loop", true},    {"flame", false},        {"sabre", false},           {"tick", false},
    {"warning_tick", false}, {"goal_chime", false},   {"success", false},         {"failure", false},
    {"click", false},        {"firework", false},     {"level_music", true},      {"menu_music", true},
    {"credits_music", true}, {"rain_loop", true},     {"wind_loop", true},        {"birds_loop", true},
    {"underwater_loop", true}, {"lava_loop", true},
};

TEST(ShippedSounds, EveryClipLoadsAudibleAndLoopsWithoutAClick) {
    EngineConfig config;
    config.assetsDir = testing_support::shippedAssets();
    testing_support::TestEngine scratch{"audio-shipped"};
    // The scratch engine is never started; it lends its folder, so the preferences path points
    // there and not into the shipped assets.
    config.prefsFile = scratch.dir() / "prefs.json";
    // Not used by name again; it is built so that the configured assets folder is in force before
    // clips are loaded by bare name.
    Engine engine(config);

    for (const Shipped& s : kShipped) {
        std::string error;
        const auto clip = AudioClip::load(s.name, &error);
        // A clip that fails to load ends the whole test, as the checks below need it; the other
        // checks let the loop go on.
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->sampleRate(), 22050) << s.name;
        EXPECT_EQ(clip->channels(), 1) << s.name;
        EXPECT_GT(clip->length(), 0.04f) << s.name;
        EXPECT_LE(clip->length(), 8.f) << s.name;

        const auto& x = clip->samples();
        // largestStep is the biggest jump between neighbouring samples, which sets how large a
        // jump is normal for this sound.
        float peak = 0, largestStep = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            peak = std::max(peak, std::fabs(x[i]));
            if (i > 0) largestStep = std::max(largestStep, std::fabs(x[i] - x[i - 1]));
        }
        EXPECT_GT(peak, 0.3f) << s.name << " is nearly silent";
        // With a largest step of 0.2, the jump at the seam may be up to 0.2 * 1.1 + 0.01 = 0.23.
        if (s.loop) {
            // Wrapping from the last sample to the first must look like any other step of the sound.
            EXPECT_LE(std::fabs(x.front() - x.back()), largestStep * 1.1f + 0.01f) << s.name << " clicks at its loop point";
        } else {
            EXPECT_LT(std::fabs(x.back()), 0.01f) << s.name << " ends abruptly";
        }
    }
}

} // namespace
