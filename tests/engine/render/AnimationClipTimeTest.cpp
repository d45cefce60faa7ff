// A looping clip's time is the library remainder, bit for bit, however long it has played: a pose
// must not drift by an ulp from what the plain fmod would show.

#include "engine/render/AnimationClip.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using engine::AnimationClip;

namespace {

::testing::AssertionResult sameAsFmod(double seconds, double length) {
    const double want = std::fmod(seconds, length), got = AnimationClip::loopRemainder(seconds, length);
    if (std::bit_cast<uint64_t>(want) == std::bit_cast<uint64_t>(got) || (std::isnan(want) && std::isnan(got)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fmod(" << std::hexfloat << seconds << ", " << length << ") is " << want
                                         << ", got " << got;
}

TEST(AnimationClipTime, LoopRemainderIsFmodAtEdgesAndSpecialValues) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double lengths[] = {0.2, 0.3, 0.5, 1.0, 0.1f, 0.15f, 1e-7, 3.0, 1e30, 5e-324, inf};
    for (double length : lengths) {
        // Whole loops and their neighbours, where a rounded quotient misses by one.
        for (double n : {0.0, 1.0, 2.0, 3.0, 7.0, 10.0, 1e3, 12345.0, 1e6, 1e9, 4503599627370495.0, 1e17})
            for (double at : {n * length, std::nextafter(n * length, 0.0), std::nextafter(n * length, inf)})
                EXPECT_TRUE(sameAsFmod(at, length));
        for (double seconds : {0.0, -0.0, -0.05, -1.0, -1e9, inf, -inf, nan, 5e-324, 1e300})
            EXPECT_TRUE(sameAsFmod(seconds, length));
    }
    EXPECT_TRUE(sameAsFmod(1.0, nan));
}

TEST(AnimationClipTime, LoopRemainderIsFmodOverLongPlay) {
    // Frame after frame of accumulated playing time, as a looping state adds it up.
    std::mt19937_64 random(90);
    std::uniform_real_distribution<double> lengths(0.01, 5.0), steps(0.0, 0.05);
    for (int clip = 0; clip < 200; ++clip) {
        const double length = static_cast<float>(lengths(random));
        double time = 0;
        for (int frame = 0; frame < 2000; ++frame) {
            time += steps(random);
            ASSERT_TRUE(sameAsFmod(time, length));
        }
        for (int i = 0; i < 200; ++i) ASSERT_TRUE(sameAsFmod(std::ldexp(steps(random), i % 60), length));
    }
}

TEST(AnimationClipTime, ClipTimeWrapsHoldsAndStaysPut) {
    AnimationClip looping;
    looping.length = 0.3f;
    EXPECT_EQ(looping.clipTime(0.45), static_cast<float>(std::fmod(0.45, static_cast<double>(0.3f))));
    EXPECT_EQ(looping.clipTime(-0.1), static_cast<float>(std::fmod(-0.1, static_cast<double>(0.3f)) + 0.3f));
    AnimationClip held = looping;
    held.loop = false;
    EXPECT_EQ(held.clipTime(2.0), 0.3f);
    EXPECT_EQ(held.clipTime(-1.0), 0.f);
    AnimationClip empty;
    EXPECT_EQ(empty.clipTime(5.0), 0.f);
}

} // namespace
