/*
 * Forwards a component's playback requests to the AudioSystem, which holds the voices. The source
 * keeps only settings and runtime flags, and is attached at its first accepted play or one-shot.
 * Until then stops and seeks do nothing, and queries read false or 0.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClipCodec.h"
#include "engine/audio/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnStart", &AudioSource::playOnStart)
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop)
        .op("pause", &AudioSource::pause)
        .op("unpause", &AudioSource::unpause);
}

AudioSource::~AudioSource() {
    if (*system_) (*system_)->detach(*this);
}

AudioSystem* AudioSource::system() {
    // attach() fills in *system_, so the return below sees the new pointer. Without an engine or
    // subsystem it stays null, and the next call tries again.
    if (!*system_ && Engine::exists())
        if (auto* s = Engine::current().subsystem<AudioSystem>()) s->attach(*this);
    return *system_;
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    if (!clip) {
        Log::warning("AudioSource on '" + gameObject().path() + "' has no clip to play");
        return;
    }
    *paused_ = false;
    // start() first drops this source's earlier main voice, so a repeated play() restarts the clip
    // while its one-shots run on.
    if (AudioSystem* s = system()) s->start(*this, clip, false, 1);
}

void AudioSource::stop() {
    *paused_ = false;
    if (*system_) (*system_)->stop(*this);
}

// The flag holds the source's one-shots too, since every voice reads it when refreshed.
void AudioSource::pause() { *paused_ = true; }
void AudioSource::unpause() { *paused_ = false; }

bool AudioSource::isPlaying() const { return *system_ && (*system_)->isPlaying(*this); }

float AudioSource::time() const { return *system_ ? float((*system_)->time(*this)) : 0.f; }

void AudioSource::setTime(float seconds) {
    if (*system_) (*system_)->seek(*this, seconds);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot) return;
    if (AudioSystem* s = system()) s->start(*this, std::move(oneShot), true, volumeScale);
}

void AudioSource::onSecondPass() {
    *started_ = true;
    if (playOnStart && clip) play();
}

void AudioSource::onEnabled() {
    // Enabling before the second pass is ignored here; onSecondPass() does that first play.
    if (*started_ && playOnStart && clip) play();
}

void AudioSource::onDisabled() { stop(); }

} // namespace engine
