/*
 * Adds each voice's interpolated samples to what the buffer already holds, so the caller clears it
 * beforehand and deals with sums beyond -1..1. Voices that play, muted ones included, are moved on
 * through advanceVoice, which decides whether to wrap or finish.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

inline float sampleAt(const MixVoice& v, size_t i0, size_t i1, float t, uint32_t channel) {
    const float a = v.samples[i0 * v.channels + channel];
    const float b = v.samples[i1 * v.channels + channel];
    return a + (b - a) * t;
}

} // namespace

void mixVoices(std::span<MixVoice> voices, float* out, size_t outFrames, int outChannels, int outRate) {
    for (MixVoice& v : voices) {
        if (v.finished || v.paused || !(v.pitch > 0)) continue;
        // Clip frames per output frame: a 22050 Hz clip at pitch 1 into 44100 Hz gives 0.5, so
        // each clip frame spans two output frames.
        const double step = double(v.pitch) * v.sampleRate / outRate;
        advanceVoice(v, 0); // a seek may have left it at or past the end
        if (v.finished) continue;
        if (v.gain == 0) { // muted: time passes, nothing to add
            advanceVoice(v, step * double(outFrames));
            continue;
        }
        for (size_t f = 0; f < outFrames && !v.finished; ++f) {
            const auto i0 = size_t(v.position);
            const float t = float(v.position - double(i0));
            // The last frame has no successor: a loop blends into frame 0 and any other sound
            // repeats that frame, so neither reads past the samples.
            const size_t i1 = i0 + 1 < v.frames ? i0 + 1 : (v.loop ? 0 : i0);
            float* frame = out + f * size_t(outChannels);
            if (v.channels == 1) {
                const float s = sampleAt(v, i0, i1, t, 0) * v.gain;
                for (int c = 0; c < outChannels; ++c) frame[c] += s;
            } else {
                const float l = sampleAt(v, i0, i1, t, 0) * v.gain;
                const float r = sampleAt(v, i0, i1, t, 1) * v.gain;
                if (outChannels == 1) {
                    frame[0] += (l + r) * 0.5f;
                } else {
                    frame[0] += l;
                    frame[1] += r;
                }
            }
            advanceVoice(v, step);
        }
    }
}

} // namespace engine
