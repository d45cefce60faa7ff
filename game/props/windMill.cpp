/*
 * Spins the blades from a repeating timer with a period of 1 / speed seconds, so speed 20 ticks
 * every 0.05 s; each tick applies angle, then moves it on by one degree.
 */
#include "game/props/windMill.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"

namespace game {

void windMill::describe(engine::TypeBuilder<windMill>& t) {
    t.field("speed", &windMill::speed)
        .field("direction", &windMill::direction)
        .field("angle", &windMill::angle)
        .op("RotateBlade", &windMill::RotateBlade);
}

void windMill::onSecondPass() {
    if (speed <= 0) {
        engine::Log::error("windMill on '" + gameObject().path() + "': speed must be above 0 ticks a second; the blades stand still.");
        return;
    }
    startTimer([this] { RotateBlade(); }, 0, 1 / speed);
}

void windMill::RotateBlade() {
    // No step is taken at time scale 0, so angle keeps its value while game time stands still.
    if (engine::clock().timeScale() == 0) return;
    transform().setLocalRotation(angle);
    if (direction == Direction::Clockwise) angle += 1;
    else if (direction == Direction::AntiClockwise) angle -= 1;
}

} // namespace game
