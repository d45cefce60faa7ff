#pragma once
// WavFile: the one sound file format we read and write — RIFF WAVE with 16-bit PCM samples,
// mono or stereo.
//
//   WavData      decoded samples as floats in -1..1, interleaved by channel
//   decodeWav    bytes -> WavData, or a message saying what is wrong with the file
//   encodeWav    WavData -> bytes (the sound generator and tests write files with it)

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WavData {
    /// Frames per second, Hz.
    int sampleRate = 0;
    /// 1 (mono) or 2 (stereo).
    int channels = 1;
    /// -1..1, interleaved: frame i of channel c is samples[i * channels + c].
    std::vector<float> samples;
};

/// The file's samples, or nullopt with `error` saying what is wrong (never throws on bad bytes).
std::optional<WavData> decodeWav(std::string_view bytes, std::string& error);
/// A 16-bit PCM file; samples outside -1..1 are clipped.
std::string encodeWav(const WavData& data);

} // namespace engine
