/*
 * Starts or stops a looping source each frame from the saved music setting and the level's two
 * end-window flags.
 */
#include "game/vehicles/submarine_Sound.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/level/VolumeFactor.h"

namespace game {

void submarine_Sound::onSecondPass() {
    // Divides the volume in place, so this must run only once per source.
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->volume /= volumeLevelFactor();
}

void submarine_Sound::onFrame() {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    if (!source) return;
    const GameScript* level = levelController();
    const bool endWindow = level && (level->MissionSuccessfulDisplayed || level->MissionFailedDisplayed);
    const int music = engine::prefs().getInt("musicStatus");
    // An end window stops the sound whatever the setting; otherwise 0 plays, 1 stops, and another
    // value changes nothing.
    if (!endWindow && music == 0) {
        if (!source->isPlaying()) source->play();
    } else if (music == 1 || endWindow) {
        if (source->isPlaying()) source->stop();
    }
}

} // namespace game
