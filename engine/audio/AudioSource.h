#pragma once
// AudioSource: a component that plays clips.
//
//   clip, volume, pitch, loop, mute, playOnStart      set in scene files or by code
//   play / stop / pause / unpause / isPlaying / time / setTime
//   playOneShot(clip, volumeScale)                    an extra sound that leaves the source's own alone
//
// Playback lives in the engine's AudioSystem (without one, nothing plays and isPlaying is false).
// Time runs on real time times pitch, so time scale 0 does not stop sounds; the global pause
// (Audio.h) does. Disabling the source, or deactivating or destroying its object, stops it; with
// playOnStart it plays again each time it becomes active.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

#include <memory>

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default; // runtime state is not copied (RuntimeOnly)
    ~AudioSource() override;
    static void describe(TypeBuilder<AudioSource>& t);

    /// What play() plays; a new clip takes effect at the next play().
    std::shared_ptr<const AudioClip> clip;
    /// Linear loudness, 0..1 (values outside read as the nearest end).
    float volume = 1;
    /// Playback rate: 1 normal, 2 an octave up and twice as fast; read as 0..kMaxPitch.
    float pitch = 1;
    bool loop = false;
    /// Silent while set, but time goes on.
    bool mute = false;
    /// Plays at the second pass and whenever the source becomes active again.
    bool playOnStart = false;

    static constexpr float kMaxPitch = 8;

    /// Starts the clip from its beginning (again, when already playing). Nothing happens while the
    /// source is inactive or has no clip (a warning names the source).
    void play();
    /// Stops the clip and every one-shot of this source; time goes back to 0.
    void stop();
    /// Holds the clip where it is; isPlaying reads false until unpause() (or play()).
    void pause();
    void unpause();
    /// True from play() until the clip ends (never, for a loop) or stops; also while the global
    /// pause holds it. One-shots do not count.
    bool isPlaying() const;
    /// Seconds into the clip at normal pitch (0 when not playing).
    float time() const;
    /// Moves a playing clip to `seconds` (kept within the clip); no effect when not playing.
    void setTime(float seconds);
    /// Plays `oneShot` once on top of whatever the source plays, at volume × volumeScale, with the
    /// source's pitch and mute; stop() ends it too.
    void playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    void onSecondPass() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    friend class AudioSystem;
    AudioSystem* system();

    RuntimeOnly<AudioSystem*> system_; // set while this source is known to the system
    RuntimeOnly<bool> started_;        // second pass done
    RuntimeOnly<bool> paused_;
};

} // namespace engine
