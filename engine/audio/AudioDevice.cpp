#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <bit>

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<AudioDevice> d(new AudioDevice());
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024; // about 23 ms: short enough for effects, long enough not to starve
    want.callback = &AudioDevice::callback;
    want.userdata = d.get();
    // SDL converts formats and channel layouts for us; only the rate is taken as the device likes.
    d->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (d->id_ == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    d->rate_ = have.freq;
    d->channels_ = have.channels;
    SDL_PauseAudioDevice(d->id_, 0);
    return d;
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_); // returns once the callback has stopped for good
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// What the game sets of a voice, all but its progress; the callback never writes these, so the
// game thread may read the device's copy of them without the lock.
bool sameSettings(const MixVoice& game, const MixVoice& device) {
    return game.id == device.id && !game.placed && game.samples == device.samples && game.frames == device.frames &&
           game.channels == device.channels && game.sampleRate == device.sampleRate &&
           std::bit_cast<uint32_t>(game.gain) == std::bit_cast<uint32_t>(device.gain) &&
           std::bit_cast<uint32_t>(game.pitch) == std::bit_cast<uint32_t>(device.pitch) && game.loop == device.loop &&
           game.paused == device.paused;
}

} // namespace

void AudioDevice::exchange(std::vector<MixVoice>& voices) {
    // Most frames hand over the very voices the device plays, settings and all: their progress is
    // then read back and the device's list, which would be swapped for an equal one, is left as it is.
    const bool unchanged = std::equal(voices.begin(), voices.end(), live_.begin(), live_.end(), sameSettings);
    if (!unchanged) spare_ = voices; // may grow: allocate here, not under the lock
    SDL_LockAudioDevice(id_);
    size_t j = 0;
    for (size_t i = 0; i < voices.size(); ++i) {
        MixVoice& v = voices[i];
        if (!v.placed) {
            while (j < live_.size() && live_[j].id < v.id) ++j;
            if (j < live_.size() && live_[j].id == v.id) {
                v.position = live_[j].position;
                v.finished = live_[j].finished;
            }
        }
        v.placed = false;
        if (unchanged) continue;
        spare_[i].position = v.position;
        spare_[i].finished = v.finished;
        spare_[i].placed = false;
    }
    if (!unchanged) live_.swap(spare_);
    SDL_UnlockAudioDevice(id_);
}

void AudioDevice::callback(void* self, uint8_t* stream, int bytes) {
    auto& d = *static_cast<AudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const size_t samples = size_t(bytes) / sizeof(float);
    std::fill(out, out + samples, 0.f);
    mixVoices(d.live_, out, samples / size_t(d.channels_), d.channels_, d.rate_);
    for (size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

} // namespace engine
