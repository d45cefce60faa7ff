#pragma once
// Tween: the step that every show and hide tween of the UI shares — progress climbs from 0 by the
// frame time over a duration, the curve turns it into a weight clamped to 0..1, the weight is
// written at once, then the tween waits a frame; it ends one frame after the step that reached 1.
//
//   TweenClock            real (unscaled) time, so windows move while the game is paused, or game time
//   tween(...)            the routine; await it from the member's own routine
//   waitFor(seconds, c)   a delay that is over at once for 0 or less

#include "engine/core/AnimationCurve.h"
#include "engine/core/Routine.h"

#include <functional>

namespace game {

enum class TweenClock { Real, Game };

/// `duration` in seconds (0 or less: a single step past the curve's end); `write` gets the weight.
engine::Routine tween(float duration, const engine::AnimationCurve& curve, TweenClock clock,
                      std::function<void(float)> write);

/// Waits `seconds` of the clock; 0 or less does not wait at all.
engine::Routine waitFor(float seconds, TweenClock clock);

} // namespace game
