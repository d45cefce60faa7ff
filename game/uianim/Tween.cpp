/*
 * Coroutines that other routines await: one feeds curve weights to a callback frame by frame, the
 * other is a delay on the chosen clock.
 */
#include "game/uianim/Tween.h"

#include "engine/Engine.h"
#include "game/level/SlideProgress.h"

namespace game {

namespace {
float frameTime(TweenClock clock) {
    return clock == TweenClock::Real ? engine::clock().unscaledDeltaTime() : engine::clock().deltaTime();
}
} // namespace

engine::Routine tween(float duration, const engine::AnimationCurve& curve, TweenClock clock,
                      std::function<void(float)> write) {
    SlideProgress progress(duration);
    // The test comes last, so even a duration of 0 writes one weight before the tween ends.
    do {
        write(progress.step(frameTime(clock), curve));
        co_await engine::nextFrame();
    } while (!progress.done());
}

engine::Routine waitFor(float seconds, TweenClock clock) {
    if (seconds <= 0) co_return;
    if (clock == TweenClock::Real) co_await engine::realSeconds(seconds);
    else co_await engine::seconds(seconds);
}

} // namespace game
