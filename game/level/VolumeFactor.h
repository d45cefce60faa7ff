#pragma once
// VolumeFactor: the global divisor of authored volumes, the float preference "VolumeLevel_Factor"
// (the title screen writes 1.5). A level started without it, or with anything but a positive
// number there, plays at the authored volume instead of dividing by it.

#include "engine/Engine.h"

namespace game {

inline float volumeLevelFactor() {
    const float factor = engine::prefs().getFloat("VolumeLevel_Factor");
    return factor > 0 ? factor : 1.f; // also false for NaN
}

} // namespace game
