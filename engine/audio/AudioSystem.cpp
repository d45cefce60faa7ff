#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem(const Clock& clock, AudioBackend backend) : clock_(clock) {
    if (backend == AudioBackend::Sdl) {
        std::string error;
        device_ = AudioDevice::open(error);
        if (!device_) Log::warning("audio: cannot open the sound device (" + error + "); running silent");
    }
}

AudioSystem::~AudioSystem() {
    device_.reset(); // the callback may read the clips until the device is closed
    for (AudioSource* s : sources_) *s->system_ = nullptr;
}

void AudioSystem::attach(AudioSource& source) {
    *source.system_ = this;
    sources_.push_back(&source);
}

void AudioSystem::detach(AudioSource& source) {
    stop(source);
    std::erase(sources_, &source);
    *source.system_ = nullptr;
}

void AudioSystem::start(AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot, float volumeScale) {
    if (!oneShot) std::erase_if(voices_, [&](const Voice& v) { return v.source == &source && !v.oneShot; });
    Voice v{.mix = {}, .source = &source, .clip = std::move(clip), .volumeScale = std::max(0.f, volumeScale), .oneShot = oneShot};
    v.mix.id = nextId_++;
    v.mix.samples = v.clip->samples().data();
    v.mix.frames = uint32_t(v.clip->frames());
    v.mix.channels = uint32_t(v.clip->channels());
    v.mix.sampleRate = uint32_t(v.clip->sampleRate());
    v.mix.placed = true;
    refresh(v);
    voices_.push_back(std::move(v));
}

void AudioSystem::stop(AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
}

AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &source && !v.oneShot; });
    return it == voices_.end() ? nullptr : &*it;
}

const AudioSystem::Voice* AudioSystem::mainVoice(const AudioSource& source) const {
    return const_cast<AudioSystem*>(this)->mainVoice(source);
}

bool AudioSystem::isPlaying(const AudioSource& source) const {
    const Voice* v = mainVoice(source);
    return v && !v->mix.finished && !*source.paused_;
}

double AudioSystem::time(const AudioSource& source) const {
    const Voice* v = mainVoice(source);
    return v ? v->mix.position / v->mix.sampleRate : 0.0;
}

void AudioSystem::seek(AudioSource& source, double seconds) {
    Voice* v = mainVoice(source);
    if (!v) return;
    const double frame = seconds * v->mix.sampleRate;
    v->mix.position = frame > 0 ? std::min(frame, double(v->mix.frames)) : 0.0; // NaN reads as 0
    v->mix.placed = true;
    refresh(*v);
    advanceVoice(v->mix, 0); // at the very end: wraps a loop, finishes anything else
}

void AudioSystem::refresh(Voice& v) const {
    const AudioSource& s = *v.source;
    v.mix.gain = s.mute ? 0.f : clamp01(s.volume) * v.volumeScale;
    v.mix.pitch = s.pitch > 0 ? std::min(s.pitch, AudioSource::kMaxPitch) : 0.f; // NaN reads as 0
    v.mix.loop = !v.oneShot && s.loop;
    v.mix.paused = paused_ || *s.paused_;
}

void AudioSystem::frameEnd() {
    for (Voice& v : voices_) refresh(v);
    if (device_) {
        exchangeWithDevice();
    } else {
        // A voice started or moved this frame begins from there now, as it would on the device.
        const double seconds = clock_.unscaledDeltaTime();
        for (Voice& v : voices_) {
            if (!v.mix.placed && !v.mix.paused) advanceVoice(v.mix, seconds * v.mix.pitch * v.mix.sampleRate);
            v.mix.placed = false;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.mix.finished; });
}

void AudioSystem::exchangeWithDevice() {
    handover_.clear();
    for (const Voice& v : voices_) handover_.push_back(v.mix);
    device_->exchange(handover_);
    for (size_t i = 0; i < voices_.size(); ++i) voices_[i].mix = handover_[i];
    // The device now reads exactly these clips; the ones it read before may go. Most frames it
    // reads the very ones it did: the list is then left as it is, sparing a count per clip.
    const auto sameClip = [](const Voice& v, const std::shared_ptr<const AudioClip>& c) { return v.clip == c; };
    if (std::equal(voices_.begin(), voices_.end(), deviceClips_.begin(), deviceClips_.end(), sameClip)) return;
    deviceClips_.clear();
    for (const Voice& v : voices_) deviceClips_.push_back(v.clip);
}

} // namespace engine
