/*
 * Each frame this matches the siren to the sound gate and to which vehicle is active. A muted gate
 * silences the source without stopping it; an open one starts or stops it only when its playing
 * state is wrong.
 */
#include "game/vehicles/emergencyVehicles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/VehicleControl.h"

namespace game {

void emergencyVehicles::onFrame() {
    if (!emergencySound) return;
    const SoundGate gate = vehicleSoundGate();
    if (gate == SoundGate::Mute) {
        emergencySound->mute = true;
        return;
    }
    // A gate that is neither Mute nor Unmute leaves the source as the last frame left it.
    if (gate != SoundGate::Unmute) return;
    emergencySound->mute = false;
    const VehicleControl* control = vehicleController();
    const bool active = control && control->activeVehicle() == &gameObject().root();
    if (active && !emergencySound->isPlaying()) emergencySound->play();
    else if (!active && emergencySound->isPlaying()) emergencySound->stop();
}

void emergencyVehicles::describe(engine::TypeBuilder<emergencyVehicles>& t) {
    t.field("emergencySound", &emergencyVehicles::emergencySound);
}

} // namespace game
