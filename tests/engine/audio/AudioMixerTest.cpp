/*
 * Runs mixVoices on hand-built voices whose output can be worked out on paper. voiceOf wraps a
 * sample vector in a voice, and the mix helpers run one call over a buffer and return it, while
 * the voice itself keeps the advanced position and the finished flag for the test to read. Clip
 * and output rates both default to 1000, so at pitch 1 one output frame uses up one clip frame. A
 * voice holds a bare pointer into the vector, so the samples must outlive every mix made with it.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

MixVoice voiceOf(const std::vector<float>& samples, uint32_t channels = 1, uint32_t rate = 1000) {
    MixVoice v;
    v.id = 1;
    v.samples = samples.data();
    // Frames, not samples: a stereo vector of two floats is one frame.
    v.frames = uint32_t(samples.size() / channels);
    v.channels = channels;
    v.sampleRate = rate;
    return v;
}

// Never zero, and linear, so each output sample tells exactly where the voice was.
std::vector<float> ramp(size_t n) {
    std::vector<float> r(n);
    // The i + 1 keeps the first sample above zero: ramp(100) runs from 0.01 to 1.0, and clip frame
    // p holds (p + 1) / 100.
    for (size_t i = 0; i < n; ++i) r[i] = float(i + 1) / float(n);
    return r;
}

std::vector<float> mix(std::span<MixVoice> voices, size_t outFrames, int outChannels = 1, int outRate = 1000) {
    std::vector<float> out(outFrames * size_t(outChannels), 0.f);
    mixVoices(voices, out.data(), outFrames, outChannels, outRate);
    return out;
}
// The span refers to the caller's own voice, not to a copy, so changes to position and finished
// are visible after the call.
std::vector<float> mix(MixVoice& v, size_t outFrames, int outChannels = 1, int outRate = 1000) {
    return mix({&v, 1}, outFrames, outChannels, outRate);
}

struct RateCase {
    const char* name;
    float pitch;
    uint32_t clipRate;
    int outRate;
    // Equals 100 * outRate / (pitch * clipRate); the last case gives 100 * 500 / (2 * 1000) = 25.
    size_t soundingFrames; // output frames a 100-frame clip lasts
};

class MixerRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(MixerRate, PlaysTheClipAtPitchTimesItsRateThenFallsSilent) {
    const RateCase c = GetParam();
    const auto clip = ramp(100);
    MixVoice v = voiceOf(clip, 1, c.clipRate);
    v.pitch = c.pitch;
    // Twice the sounding length, so the second half of the buffer shows what follows the end of
    // the clip.
    const auto out = mix(v, c.soundingFrames * 2, 1, c.outRate);

    // Clip frames passed per output frame, for example 2 * 1000 / 500 = 4.
    const double step = double(c.pitch) * c.clipRate / c.outRate;
    for (size_t k = 0; k < c.soundingFrames; ++k) {
        const double at = double(k) * step;
        if (at > 99) break; // past the last sample nothing is left to interpolate towards
        EXPECT_NEAR(out[k], (at + 1) / 100, 1e-5) << "frame " << k;
    }
    // Covers the frames the loop above skipped. At pitch 0.5, frame 199 reads position 99.5, where
    // only being audible is required.
    EXPECT_NE(out[c.soundingFrames - 1], 0.f);
    for (size_t k = c.soundingFrames; k < out.size(); ++k) ASSERT_EQ(out[k], 0.f) << "frame " << k;
    EXPECT_TRUE(v.finished);
    // A voice that runs out is rewound as well as marked finished.
    EXPECT_EQ(v.position, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerRate,
                         ::testing::Values(RateCase{"normal", 1, 1000, 1000, 100}, RateCase{"pitch2", 2, 1000, 1000, 50},
                                           RateCase{"pitchHalf", 0.5f, 1000, 1000, 200},
                                           RateCase{"clipAtHalfTheOutputRate", 1, 500, 1000, 200},
                                           RateCase{"pitch2AndClipAtTwiceTheOutputRate", 2, 1000, 500, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Mixer, PositionAdvancesByTheBufferAndTheNextBufferContinues) {
    const auto clip = ramp(100);
    MixVoice v = voiceOf(clip);
    v.pitch = 2;
    mix(v, 30);
    // 30 output frames at pitch 2 use up 60 clip frames.
    EXPECT_DOUBLE_EQ(v.position, 60);
    const auto next = mix(v, 1);
    // Clip frame 60 holds 61 / 100, so a frame repeated or skipped between buffers would show
    // here.
    EXPECT_NEAR(next[0], 61.f / 100, 1e-6);
}

TEST(Mixer, GainScalesSamplesAndMutedVoicesKeepTime) {
    const auto clip = ramp(100);
    for (float gain : {1.f, 0.5f, 0.f}) {
        MixVoice v = voiceOf(clip);
        v.gain = gain;
        const auto out = mix(v, 40);
        for (size_t k = 0; k < out.size(); ++k) ASSERT_NEAR(out[k], gain * clip[k], 1e-6) << "gain " << gain;
        // Checked at gain 0 too: a muted voice must advance, or it would be behind when turned up
        // again.
        EXPECT_DOUBLE_EQ(v.position, 40) << "gain " << gain;
    }
}

TEST(Mixer, LoopWrapsAndInterpolatesAcrossTheSeam) {
    const std::vector<float> clip{0.1f, 0.2f, 0.3f, 0.4f};
    MixVoice v = voiceOf(clip);
    v.loop = true;
    auto out = mix(v, 10);
    const std::vector<float> whole{0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f};
    for (size_t k = 0; k < out.size(); ++k) EXPECT_FLOAT_EQ(out[k], whole[k]) << k;
    EXPECT_FALSE(v.finished);
    // Ten frames are two passes of four plus two, and the position is kept wrapped, as 2 and not
    // 10.
    EXPECT_DOUBLE_EQ(v.position, 2);

    // At 1.5 the reads fall between the last frame and the first: 0, 1.5, 3, 0.5, 2, 3.5.
    MixVoice fast = voiceOf(clip);
    fast.loop = true;
    fast.pitch = 1.5f;
    out = mix(fast, 6);
    // Position 3.5 lies halfway between the last sample 0.4 and the first 0.1, hence 0.25. The
    // next read is at 4.5, which wraps to 0.5 and gives 0.15.
    const std::vector<float> between{0.1f, 0.25f, 0.4f, 0.15f, 0.3f, 0.25f};
    for (size_t k = 0; k < out.size(); ++k) EXPECT_NEAR(out[k], between[k], 1e-6) << k;
}

TEST(Mixer, SilentVoicesHoldTheirPlace) {
    const auto clip = ramp(100);
    struct Case {
        const char* name;
        void (*set)(MixVoice&);
    } cases[] = {
        {"paused", [](MixVoice& v) { v.paused = true; }},
        {"pitch 0", [](MixVoice& v) { v.pitch = 0; }},
        {"finished", [](MixVoice& v) { v.finished = true; }},
    };
    for (const Case& c : cases) {
        MixVoice v = voiceOf(clip);
        // Starting away from zero tells a voice that holds its place from one that was rewound.
        v.position = 10;
        c.set(v);
        const auto out = mix(v, 20);
        for (float s : out) ASSERT_EQ(s, 0.f) << c.name;
        EXPECT_DOUBLE_EQ(v.position, 10) << c.name;
    }
}

TEST(Mixer, PositionLeftAtTheEndFinishesOrWraps) {
    const auto clip = ramp(100);
    MixVoice once = voiceOf(clip);
    // One past the last valid frame, 99. Without looping this must finish silently; with looping
    // it must read frame 0.
    once.position = 100;
    EXPECT_EQ(mix(once, 1)[0], 0.f);
    EXPECT_TRUE(once.finished);

    MixVoice looped = voiceOf(clip);
    looped.position = 100;
    looped.loop = true;
    EXPECT_FLOAT_EQ(mix(looped, 1)[0], clip[0]);
    EXPECT_FALSE(looped.finished);
}

// Going up, the mono sample is copied to both sides at full level. Going down, the two sides are
// averaged: (0.2 + 0.6) / 2 = 0.4.
TEST(Mixer, ChannelsMapBetweenMonoAndStereo) {
    const std::vector<float> mono{0.5f};
    const std::vector<float> stereo{0.2f, 0.6f};
    struct Case {
        const std::vector<float>* clip;
        uint32_t clipChannels;
        int outChannels;
        std::vector<float> expected;
    } cases[] = {
        {&mono, 1, 1, {0.5f}},
        {&mono, 1, 2, {0.5f, 0.5f}},
        {&stereo, 2, 1, {0.4f}},
        {&stereo, 2, 2, {0.2f, 0.6f}},
    };
    for (const Case& c : cases) {
        MixVoice v = voiceOf(*c.clip, c.clipChannels);
        const auto out = mix(v, 1, c.outChannels);
        ASSERT_EQ(out.size(), c.expected.size());
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_FLOAT_EQ(out[i], c.expected[i]) << c.clipChannels << " -> " << c.outChannels;
    }
}

TEST(Mixer, VoicesAddUp) {
    const std::vector<float> a{0.25f, 0.25f}, b{0.5f, -0.5f};
    MixVoice voices[] = {voiceOf(a), voiceOf(b)};
    voices[1].id = 2;
    voices[1].gain = 0.5f;
    const auto out = mix(voices, 3);
    // 0.25 + 0.5 * 0.5 = 0.5, then 0.25 - 0.5 * 0.5 = 0; the third frame lies past the end of both
    // clips.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.f);
    EXPECT_FLOAT_EQ(out[2], 0.f);
}

} // namespace
