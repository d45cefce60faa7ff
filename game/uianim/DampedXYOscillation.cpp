/*
 * Computes each frame's position from the captured start and the total time, not from the last
 * position, so rounding does not pile up.
 */
#include "game/uianim/DampedXYOscillation.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"

#include <cmath>
#include <numbers>

namespace game {

void DampedXYOscillation::describe(engine::TypeBuilder<DampedXYOscillation>& t) {
    t.field("amplitudeX", &DampedXYOscillation::amplitudeX)
        .field("amplitudeY", &DampedXYOscillation::amplitudeY)
        .field("frequency", &DampedXYOscillation::frequency)
        .field("damping", &DampedXYOscillation::damping);
}

void DampedXYOscillation::onFrame() {
    *time_ += engine::clock().deltaTime();
    const float e = std::exp(-damping * *time_);
    // With the defaults, 0.25 s gives a phase of a quarter turn: x is about 2.93 (3 × 0.975) off
    // the start and y is back at it.
    const float phase = 2 * std::numbers::pi_v<float> * frequency * *time_;
    transform().setLocalPosition({startPosition_.x + amplitudeX * std::sin(phase) * e,
                                  startPosition_.y + amplitudeY * std::cos(phase) * e, startPosition_.z});
}

} // namespace game
