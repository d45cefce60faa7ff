/*
 * Moves the object by a progress value t_ that onFrame raises from 0 to 1 along a fixed start and
 * end. At 1 it hands over to rest(), which waits, picks the next leg and resets t_. isWaiting_
 * keeps onFrame idle until rest() has finished.
 */
#include "game/uianim/MoveBetweenPointsSmooth.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

#include <cmath>

namespace game {

void MoveBetweenPointsSmooth::describe(engine::TypeBuilder<MoveBetweenPointsSmooth>& t) {
    t.field("pointA", &MoveBetweenPointsSmooth::pointA)
        .field("pointB", &MoveBetweenPointsSmooth::pointB)
        .field("moveDuration", &MoveBetweenPointsSmooth::moveDuration)
        .field("waitTime", &MoveBetweenPointsSmooth::waitTime);
}

bool MoveBetweenPointsSmooth::markersSet() {
    if (pointA && pointB) return true;
    badContent_(*this, "pointA or pointB");
    return false;
}

void MoveBetweenPointsSmooth::onSecondPass() {
    originalScale_ = transform().localScale();
    if (!markersSet()) return;
    startPoint_ = pointA->transform().position();
    endPoint_ = pointB->transform().position();
}

void MoveBetweenPointsSmooth::onFrame() {
    if (*isWaiting_ || !markersSet()) return;
    // With a duration of 2 s, a frame of 0.5 s adds 0.25 to t_.
    if (moveDuration > 0) *t_ += engine::clock().deltaTime() / moveDuration;
    else {
        badContent_(*this, "moveDuration", "is 0: each leg is a jump");
        *t_ = 1;
    }
    const float s = engine::smoothStep(0, 1, *t_);
    transform().setPosition(startPoint_ + (endPoint_ - startPoint_) * s);
    if (*t_ >= 1) startRoutine(rest());
}

engine::Routine MoveBetweenPointsSmooth::rest() {
    *isWaiting_ = true;
    co_await engine::seconds(waitTime);
    goingToB_ = !goingToB_;
    // Leaving here keeps isWaiting_ set, so onFrame does nothing from then on.
    if (!markersSet()) co_return; // a marker destroyed meanwhile: stay put
    // Starts from the object's own position, so a marker that moved during the rest causes no
    // jump.
    startPoint_ = transform().position();
    endPoint_ = (goingToB_ ? pointB : pointA)->transform().position();
    // Dropping the sign lets the direction alone decide it: an original x of -2 becomes 2 towards
    // B and -2 towards A.
    const float x = std::fabs(originalScale_.x);
    transform().setLocalScale({goingToB_ ? x : -x, originalScale_.y, originalScale_.z});
    *t_ = 0;
    *isWaiting_ = false;
}

} // namespace game
