#include "game/frontend/background_music.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Reflect.h"

namespace game {

void background_music::describe(engine::TypeBuilder<background_music>&) {}

void background_music::onFirstPass() {
    audiosource = gameObject().getComponent<engine::AudioSource>();
    applyMute();
}

void background_music::onSecondPass() {
    audiosource = gameObject().getComponent<engine::AudioSource>();
    // A second copy of the menu music is already marked for removal by the scene's controller;
    // starting it would play a frame of the tune over the one kept from the earlier scene.
    if (gameObject().destroyPending()) return;
    if (audiosource) audiosource->play();
    engine::world().dontDestroyOnLoad(gameObject());
}

void background_music::onFrame() { applyMute(); }

void background_music::applyMute() {
    if (!audiosource) return;
    const int status = engine::prefs().getInt("musicStatus");
    if (status == 0) audiosource->mute = false;
    else if (status == 1) audiosource->mute = true;
}

} // namespace game
