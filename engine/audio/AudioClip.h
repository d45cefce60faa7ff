#pragma once
// AudioClip: a sound held in memory, loaded by name from assets/sounds/<name>.wav.
//
//   AudioClip::load(name)    the clip, read once per run and cached; null with a message naming
//                            the clip when the file is missing or not a 16-bit PCM WAV
//   name, length, sampleRate, channels, frames, samples
//
// Scene files name clips by their file name without ".wav" (AudioClipCodec.h). Clips are
// immutable once made, so the mixer thread may read them while the game runs.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// A clip made in memory: `samples` are -1..1, interleaved by channel (1 or 2 channels).
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    /// The clip assets/sounds/<name>.wav of the current engine's assets. On failure: null, and
    /// the reason in `error`, or logged as an error when `error` is null.
    static std::shared_ptr<const AudioClip> load(std::string_view name, std::string* error = nullptr);

    const std::string& name() const { return name_; }
    /// Seconds at normal pitch.
    float length() const { return float(double(frames()) / sampleRate_); }
    /// Frames per second, Hz.
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    size_t frames() const { return samples_.size() / size_t(channels_); }
    const std::vector<float>& samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

} // namespace engine
