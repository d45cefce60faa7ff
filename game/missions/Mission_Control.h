#pragma once
// Mission_Control: the level's mission record on "MissionController". The level controller reads
// its mission-arrow settings: whether the level shows the arrow, where it points, for how long.
// The goal list, object lists and texts of the record join it with the goal tracker.

#include "engine/core/Component.h"

#include <array>
#include <cstdint>

namespace game {

class Mission_Control : public engine::Component {
public:
    enum class ArrowType : int32_t { right = 0, left = 1 };
    friend constexpr std::array<const char*, 2> enumNames(ArrowType) { return {"right", "left"}; }

    bool hasArrow = false;
    /// The arrow is authored pointing right; `left` mirrors it.
    ArrowType arrowtype = ArrowType::right;
    /// Seconds of game time the arrow may show in the level.
    int arrowtime = 0;
};

} // namespace game
