/*
 * Forwards the global pause to the current engine's AudioSystem, looked up afresh on each call;
 * without an engine or that subsystem, setting it does nothing and asking gives false.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/Engine.h"

namespace engine {

namespace {
AudioSystem* currentSystem() { return Engine::exists() ? Engine::current().subsystem<AudioSystem>() : nullptr; }
} // namespace

void Audio::setPaused(bool paused) {
    if (AudioSystem* s = currentSystem()) s->setPaused(paused);
}

bool Audio::paused() {
    const AudioSystem* s = currentSystem();
    return s && s->paused();
}

void registerAudioTypes() { ComponentRegistry::instance().add<AudioSource>(); }

} // namespace engine
