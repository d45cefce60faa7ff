/*
 * Polls the active vehicle each frame and uses soundplayed to detect the change: cleared while
 * this object is not the active one, set on its first active frame.
 */
#include "game/vehicles/PlayOnceOnLocomotive.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/level/LevelLookup.h"
#include "game/vehicles/VehicleControl.h"

namespace game {

void PlayOnceOnLocomotive::onFrame() { PlayHorn(); }

void PlayOnceOnLocomotive::PlayHorn() {
    const VehicleControl* control = vehicleController();
    const bool active = control && control->activeVehicle() == &gameObject();
    if (!active) {
        soundplayed = false;
        return;
    }
    if (soundplayed) return;
    // Set before the sound preference is read, so turning sound on in the middle of a turn does
    // not set off a late horn.
    soundplayed = true;
    if (engine::prefs().getInt("soundStatus") == 0)
        if (auto* horn = gameObject().getComponent<engine::AudioSource>()) horn->play();
}

void PlayOnceOnLocomotive::describe(engine::TypeBuilder<PlayOnceOnLocomotive>& t) {
    t.field("soundplayed", &PlayOnceOnLocomotive::soundplayed).op("PlayHorn", &PlayOnceOnLocomotive::PlayHorn);
}

} // namespace game
