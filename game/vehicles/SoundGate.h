#pragma once
// SoundGate: whether the vehicles' sounds are muted this frame — sound off ("soundStatus" 1) or
// an end or credits window showing mutes them; sound on unmutes them; any other stored value
// leaves them as they are.

#include "engine/core/Engine.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"

namespace game {

enum class SoundGate { Mute, Unmute, Leave };

inline SoundGate vehicleSoundGate() {
    const int status = engine::prefs().getInt("soundStatus");
    const GameScript* level = levelController();
    if (status == 1 || (level && (level->MissionFailedDisplayed || level->MissionSuccessfulDisplayed ||
                                  level->creditswindowsdisplayed)))
        return SoundGate::Mute;
    return status == 0 ? SoundGate::Unmute : SoundGate::Leave;
}

} // namespace game
