#pragma once
// AudioDevice: the SDL output device and its callback, which mixes the voices the game last
// handed over.
//
//   AudioDevice::open(error)  the default output (float samples, stereo), or null with the reason
//   exchange(voices)          once a frame: the device's progress is read back into `voices`, and
//                             `voices` becomes what the callback plays
//   sampleRate()
//
// The device lock is held only while voices are swapped; the callback never allocates.

#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioDevice {
public:
    static std::unique_ptr<AudioDevice> open(std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// `voices` are in ascending id order. For each one the device already plays and that is not
    /// `placed`, its position and finished flag are taken from the device; then the device plays
    /// `voices` as they stand (with `placed` cleared).
    void exchange(std::vector<MixVoice>& voices);
    /// Output frames per second, Hz.
    int sampleRate() const { return rate_; }

private:
    AudioDevice() = default;
    static void callback(void* self, uint8_t* stream, int bytes);

    uint32_t id_ = 0;
    int rate_ = 0;
    int channels_ = 2;
    std::vector<MixVoice> live_;  // read and advanced by the callback, under the device lock
    std::vector<MixVoice> spare_; // filled outside the lock, then swapped with live_
};

} // namespace engine
