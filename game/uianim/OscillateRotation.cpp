/*
 * Swings by a progress value t_ that onFrame raises to 1; rest() then waits, resets it and swaps
 * the direction, while isWaiting_ holds onFrame back.
 */
#include "game/uianim/OscillateRotation.h"

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace game {

void OscillateRotation::describe(engine::TypeBuilder<OscillateRotation>& t) {
    t.field("angleA", &OscillateRotation::angleA)
        .field("angleB", &OscillateRotation::angleB)
        .field("duration", &OscillateRotation::duration)
        .field("pauseTime", &OscillateRotation::pauseTime);
}

void OscillateRotation::onFrame() {
    if (*isWaiting_) return;
    if (duration > 0) *t_ += engine::clock().deltaTime() / duration;
    else {
        badContent_(*this, "duration", "is 0: each swing is a jump");
        *t_ = 1;
    }
    // After the swap the default swing runs from 30 to -30, so t_ at 0 gives 30, the angle where
    // the object rested.
    const float from = goingToB_ ? angleA : angleB, to = goingToB_ ? angleB : angleA;
    transform().setRotation(engine::smoothStep(from, to, *t_));
    if (*t_ >= 1) startRoutine(rest());
}

engine::Routine OscillateRotation::rest() {
    *isWaiting_ = true;
    co_await engine::seconds(pauseTime);
    *t_ = 0;
    *isWaiting_ = false;
    goingToB_ = !goingToB_;
}

} // namespace game
