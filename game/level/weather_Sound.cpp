/*
 * Starts or stops the weather loop each frame by testing the submarine first, then the end windows
 * and credits, then the music setting. The first two return early, so the music setting cannot
 * restart the loop while either holds.
 */
#include "game/level/weather_Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/level/VolumeFactor.h"

namespace game {

void weather_Sound::describe(engine::TypeBuilder<weather_Sound>&) {}

void weather_Sound::onSecondPass() {
    // Done once, as each further division would change the volume again.
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->volume /= volumeLevelFactor();
}

void weather_Sound::onFrame() {
    engine::AudioSource* source = source_.get(&gameObject());
    if (!source) return;
    if (activeVehicleIsSubmarine()) {
        source->stop();
        return;
    }
    const GameScript* level = levelController();
    const bool windowUp = level && (level->MissionSuccessfulDisplayed || level->MissionFailedDisplayed || level->creditswindowsdisplayed);
    if (windowUp) {
        if (source->isPlaying()) source->stop();
        return;
    }
    // 0 plays the loop and 1 stops it; another value leaves the source as it is. The isPlaying
    // tests avoid a play() on every frame.
    const int music = music_.get(engine::prefs());
    if (music == 0 && !source->isPlaying()) source->play();
    else if (music == 1 && source->isPlaying()) source->stop();
}

} // namespace game
