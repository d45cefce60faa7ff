#pragma once
// windMill: turns its blades one degree per tick, `speed` ticks a second of game time.

#include "engine/core/Component.h"

#include <array>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class windMill final : public engine::Component {
public:
    enum class Direction { Clockwise = 0, AntiClockwise = 1 };
    friend constexpr std::array<const char*, 2> enumNames(Direction) { return {"Clockwise", "AntiClockwise"}; }

    /// Ticks (degrees) per second of game time; 0 or less: the blades stand still.
    float speed = 0;
    Direction direction = Direction::Clockwise;
    /// Degrees: the next rotation to apply.
    float angle = 0;

    void onSecondPass() override;
    void RotateBlade();

    static void describe(engine::TypeBuilder<windMill>& t);
};

} // namespace game
