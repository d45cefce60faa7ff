#pragma once
// Haptic: the game's one way to pulse the vibrator — only while the player has vibration on
// ("vibrationStatus" 0), checked at the moment of the pulse.

#include "engine/Engine.h"
#include "platform/Haptics.h"

namespace game {

inline void hapticPulse(platform::HapticKind kind) {
    if (engine::prefs().getInt("vibrationStatus") == 0) platform::haptics().pulse(kind);
}

} // namespace game
