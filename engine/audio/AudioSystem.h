#pragma once
// AudioSystem: the engine's audio subsystem — every sound playing now, the global pause, and the
// back end that makes them heard.
//
//   AudioBackend::Sdl   the default output device, mixed by our own callback; if it cannot be
//                       opened, the system runs silent (Null) after one warning
//   AudioBackend::Null  no output; positions advance by real time all the same (tests, headless)
//   setPaused / paused  the global pause (Audio.h offers it for game code)
//   frameEnd            brings every source's playback up to date once per frame
//   voiceCount          sounds playing now, one-shots and paused ones included
//
// Sources talk to the system themselves (AudioSource.h); the app adds one AudioSystem per engine.

#include "engine/audio/AudioMixer.h"
#include "engine/core/Subsystem.h"

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioDevice;
class AudioSource;
class Clock;

enum class AudioBackend { Null, Sdl };

class AudioSystem : public Subsystem {
public:
    explicit AudioSystem(const Clock& clock, AudioBackend backend = AudioBackend::Null);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The back end in use (Null after a failed device open).
    AudioBackend backend() const { return device_ ? AudioBackend::Sdl : AudioBackend::Null; }
    /// Holds every sound where it is (sources still report isPlaying) until cleared.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    size_t voiceCount() const { return voices_.size(); }

    void frameEnd() override;

private:
    friend class AudioSource;
    struct Voice {
        MixVoice mix;
        AudioSource* source;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1;
        bool oneShot = false;
    };

    void attach(AudioSource& source);
    void detach(AudioSource& source);
    void start(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot, float volumeScale);
    void stop(AudioSource& source);
    bool isPlaying(const AudioSource& source) const;
    double time(const AudioSource& source) const;
    void seek(AudioSource& source, double seconds);
    Voice* mainVoice(const AudioSource& source);
    const Voice* mainVoice(const AudioSource& source) const;
    void refresh(Voice& v) const;
    void exchangeWithDevice();

    const Clock& clock_;
    std::unique_ptr<AudioDevice> device_;
    bool paused_ = false;
    uint64_t nextId_ = 1;
    std::vector<Voice> voices_;           // ascending ids
    std::vector<AudioSource*> sources_;   // every source that holds a pointer to this system
    std::vector<MixVoice> handover_;      // voices_' mix parts, for the device
    std::vector<std::shared_ptr<const AudioClip>> deviceClips_; // what the device may be reading
};

} // namespace engine
