#pragma once
// VehicleSound: what the vehicles' sounds share.
//
//   vehicleSoundGate()        muted this frame? Sound off ("soundStatus" 1) or an end or credits
//                             window mutes; sound on unmutes; any other stored value leaves them
//   vehicleSource(root, name) the audio source of "Vehicle_Sound/<name>" under a vehicle root
//   playIfSoundOn(source)     plays a one-off sound (a tool, a shot, a blast) when sound is on

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/CachedPref.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"

namespace game {

enum class SoundGate { Mute, Unmute, Leave };

/// "soundStatus", read by every vehicle sound every frame.
inline int soundStatus() {
    static engine::CachedPref status("soundStatus");
    return status.get(engine::prefs());
}

inline SoundGate vehicleSoundGate() {
    const int status = soundStatus();
    const GameScript* level = levelController();
    if (status == 1 || (level && (level->MissionFailedDisplayed || level->MissionSuccessfulDisplayed ||
                                  level->creditswindowsdisplayed)))
        return SoundGate::Mute;
    return status == 0 ? SoundGate::Unmute : SoundGate::Leave;
}

/// The five sources every vehicle carries under its "Vehicle_Sound".
inline constexpr const char* kVehicleSources[] = {"Engine_Sound", "Joint1_Sound", "Joint2_Sound", "Joint3_Sound", "Action_Sound"};

inline engine::AudioSource* vehicleSource(const engine::GameObject* root, const char* name) {
    const engine::GameObject* sounds = root ? root->find("Vehicle_Sound") : nullptr;
    const engine::GameObject* holder = sounds ? sounds->find(name) : nullptr;
    return holder ? holder->getComponent<engine::AudioSource>() : nullptr;
}

inline void playIfSoundOn(engine::AudioSource* source) {
    if (source && soundStatus() == 0) source->play();
}

} // namespace game
