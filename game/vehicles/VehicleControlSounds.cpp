// VehicleControl's sound, smoke and siren steps: the active vehicle's five sources under its
// "Vehicle_Sound", their volumes, mute and pitch, and every vehicle's exhaust smoke and siren lights.

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/VehicleSound.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Writes only on a change, so the per-frame caller does not set the same state again and again; a
// null object is skipped.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
}

} // namespace

void VehicleControl::stopSources() {
    for (auto* source : {&engineSound, &joint1Sound, &joint2Sound, &joint3Sound, &actionSound})
        if (*source) (*source)->stop();
}

// Takes the sources by name from under the active root. Without a record it returns before any
// assignment, so all five fields keep what they held.
void VehicleControl::InitiateSounds() {
    const engine::GameObject* root = activeVehicle();
    const VehicleParam* p = activeParam();
    if (!p) return;
    engineSound = vehicleSource(root, "Engine_Sound");
    // A count of 2 sets joint1Sound and joint2Sound and clears joint3Sound to null. Clearing
    // matters after a switch from a vehicle with more joints, whose source would otherwise stay in
    // the field.
    if (p->jointCount >= 0 && p->jointCount <= 3) {
        joint1Sound = p->jointCount >= 1 ? vehicleSource(root, "Joint1_Sound") : nullptr;
        joint2Sound = p->jointCount >= 2 ? vehicleSource(root, "Joint2_Sound") : nullptr;
        joint3Sound = p->jointCount >= 3 ? vehicleSource(root, "Joint3_Sound") : nullptr;
    }
    if (p->actionButtonPresence == VehicleParam::ActionButtonPresence::Yes)
        actionSound = vehicleSource(root, "Action_Sound");
}

// Divides the volumes in place, so calls add up: 0.8 with a factor of 2 becomes 0.4, and a second
// call would make it 0.2.
void VehicleControl::ReduceVehicleSounds(float reductionFactor) {
    // A factor that cannot divide leaves the authored volumes.
    if (!(reductionFactor > 0)) return;
    // Covers the whole list, not just the active vehicle, so a later switch finds volumes that are
    // already reduced.
    for (const auto& root : GameVehicles)
        for (const char* name : kVehicleSources)
            if (engine::AudioSource* source = vehicleSource(root.get(), name)) source->volume /= reductionFactor;
}

void VehicleControl::HandleVehicleSounds() {
    const SoundGate gate = vehicleSoundGate();
    // Any gate but Leave writes the flag both ways, so this is also where the sources are unmuted.
    if (gate != SoundGate::Leave)
        for (auto* source : {&engineSound, &joint1Sound, &joint2Sound, &joint3Sound, &actionSound})
            if (*source) (*source)->mute = gate == SoundGate::Mute;
    const VehicleParam* p = activeParam();
    if (!p) return;
    if (engineSound) {
        // Started again whenever it is found not playing, so a stop made elsewhere lasts only
        // until the next call.
        if (!engineSound->isPlaying()) engineSound->play();
        using Propulsion = VehicleParam::VehiclePropulsionType;
        const bool flies = p->vehiclePropulsionType == Propulsion::withRotor || p->vehiclePropulsionType == Propulsion::underWater;
        // The larger input counts for vehicles that also move vertically. With EnginePitch 1,
        // EnginePitchScale 0.5, drive -0.4 and vertical 0.8, m is 0.8 and the pitch 1.4; a ground
        // vehicle would get m 0.4 and pitch 1.2.
        const float m = flies ? std::max(std::fabs(RightLeftDirection), std::fabs(UpDownDirection)) : std::fabs(RightLeftDirection);
        engineSound->pitch = p->EnginePitch + p->EnginePitchScale * m;
    }
    // The order must match the numbers of the GUIControlTypesList entries, which index this array
    // as 0 to 3.
    const float groupInput[4] = {RightUpDownDirection, LeftUpDownDirection, JoystickADirection, JoystickBDirection};
    engine::AudioSource* joints[3] = {joint1Sound.get(), joint2Sound.get(), joint3Sound.get()};
    // The max keeps a negative jointCount from becoming a huge size_t. A jointCount of 4 with two
    // listed control types gives min(4, 2, 3) = 2.
    const size_t count = std::min({static_cast<size_t>(std::max(p->jointCount, 0)), p->GUIControlTypesList.size(), size_t{3}});
    for (size_t i = 0; i < count; ++i) {
        const int group = static_cast<int>(p->GUIControlTypesList[i]);
        if (group < 0 || group > 3 || !joints[i]) continue;
        if (!joints[i]->isPlaying()) joints[i]->play();
        // A joint at rest keeps its source playing at pitch 0; the direction of the input makes no
        // difference.
        joints[i]->pitch = p->JointPitch * std::fabs(groupInput[group]);
    }
}

void VehicleControl::SetSirenSmokeParam() {
    for (size_t i = 0; i < GameVehicles.size(); ++i) {
        const VehicleParam* p = record(i);
        if (!p) continue;
        const bool active = static_cast<int>(i) == activeVehicleIndex;
        if (p->smokePresence == VehicleParam::SmokePresence::Yes && p->smokeObj) {
            // Comes before the play below, so that the particle system's object is already active
            // when it starts.
            setActive(p->smokeObj, active);
            if (auto* smoke = p->smokeObj->getComponent<engine::ParticleSystem>()) {
                if (active && !smoke->isPlaying()) {
                    smoke->play();
                    // The inactive branch leaves emission off, so it has to be turned on again
                    // when the vehicle becomes active.
                    smoke->emissionEnabled = true;
                } else if (!active && smoke->isPlaying()) {
                    smoke->emissionEnabled = false;
                }
            }
        }
        if (p->sirenPresence == VehicleParam::SirenPresence::Yes) setActive(p->sirenObj, active);
    }
}

} // namespace game
