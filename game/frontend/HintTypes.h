#pragma once
// HintTypes: the hint pages. The level frame's hint window knows all thirteen; the title's hints
// browser the first eleven (fireTruck to tunnelBoring).

#include <array>

namespace game {

enum class HintTypes {
    noHint = 0,
    fireTruck = 1,
    fireHelicopter = 2,
    Asphalt = 3,
    arrangeObject = 4,
    drillExcavator = 5,
    wrekkingBall = 6,
    jackHammer = 7,
    roadRoller = 8,
    battleTank = 9,
    cutTree = 10,
    tunnelBoring = 11,
    moveObject = 12,
    mineBuster = 13,
};
constexpr std::array<const char*, 14> enumNames(HintTypes) {
    return {"noHint",   "fireTruck",  "fireHelicopter", "Asphalt", "arrangeObject", "drillExcavator", "wrekkingBall",
            "jackHammer", "roadRoller", "battleTank", "cutTree", "tunnelBoring", "moveObject", "mineBuster"};
}

} // namespace game
