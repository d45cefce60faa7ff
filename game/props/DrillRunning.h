#pragma once
// The vehicle parts the digging props look for: a screw is a part "Drill" with a child "Bit", a
// drill a part "Body" with a child "Drill"; either bores only while its bit runs.

#include "engine/core/GameObject.h"
#include "game/vehicles/tools/DrillBit.h"

namespace game {

inline bool isDrillerRunning(const engine::GameObject& touching) {
    const char* bitName = touching.name() == "Drill" ? "Bit" : touching.name() == "Body" ? "Drill" : nullptr;
    if (!bitName) return false;
    engine::GameObject* bit = touching.find(bitName);
    auto* d = bit ? bit->getComponent<DrillBit>() : nullptr;
    return d && d->startAction;
}

} // namespace game
