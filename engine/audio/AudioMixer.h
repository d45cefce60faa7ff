#pragma once
// AudioMixer: the sample arithmetic of playback, shared by the device callback and the silent
// back end so both keep the same positions.
//
//   MixVoice       one sound being played: its samples, position, gain, pitch, loop, pause
//   advanceVoice   moves a voice on, wrapping a loop and finishing a sound that ran off its end
//   mixVoices      adds voices into an output buffer, resampling each by linear interpolation
//
// Nothing here allocates or locks: mixVoices runs on the audio device's thread.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

struct MixVoice {
    /// Identifies the voice between the game's list and the device's copy; ascending in lists.
    uint64_t id = 0;
    /// -1..1, interleaved by channel; owned by a clip that outlives every copy of this voice.
    const float* samples = nullptr;
    uint32_t frames = 0;
    /// 1 or 2.
    uint32_t channels = 1;
    /// The clip's frames per second, Hz.
    uint32_t sampleRate = 1;
    /// Clip frames from the start; always below `frames` while the voice plays.
    double position = 0;
    /// Linear amplitude factor (volume times mute).
    float gain = 1;
    /// Playback rate: 1 normal, 2 an octave up and twice as fast; 0 holds the position.
    float pitch = 1;
    bool loop = false;
    /// Holds the position and makes no sound.
    bool paused = false;
    /// Ran off its end (never set for a loop); a finished voice makes no sound.
    bool finished = false;
    /// The game set the position (a start or a seek) since the device last saw this voice.
    bool placed = false;
};

inline void advanceVoice(MixVoice& v, double clipFrames) {
    v.position += clipFrames;
    if (v.position < v.frames) return;
    if (v.loop && v.frames > 0) {
        v.position = std::fmod(v.position, double(v.frames));
    } else {
        v.position = 0;
        v.finished = true;
    }
}

/// Adds `voices` into `out` (`outFrames` interleaved frames of `outChannels`, 1 or 2, at
/// `outRate` Hz) and advances each by the time the buffer lasts. Mono sounds go to every output
/// channel; stereo sounds into a mono output are averaged.
void mixVoices(std::span<MixVoice> voices, float* out, size_t outFrames, int outChannels, int outRate);

} // namespace engine
