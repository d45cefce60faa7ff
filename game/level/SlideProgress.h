#pragma once
// SlideProgress: the progress of a curve-eased move (the intro bars' slide, the camera zoom):
// it climbs from 0 by the frame's game time over a duration, and the curve turns it into a
// weight clamped to 0..1.
//
//   SlideProgress(duration)   a duration of 0 or less completes in the first step
//   done()                    progress has reached 1
//   step(dt, curve)           advances, and returns the weight at the new progress

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <limits>

namespace game {

class SlideProgress {
public:
    /// `duration` in seconds.
    explicit SlideProgress(float duration)
        : rate_(duration > 0 ? 1.f / duration : std::numeric_limits<float>::infinity()) {}

    bool done() const { return progress_ >= 1.f; }
    float progress() const { return progress_; }

    // An instant move must finish even in a frame without game time (infinity times 0 is no number).
    float step(float deltaTime, const engine::AnimationCurve& curve) {
        progress_ += rate_ == std::numeric_limits<float>::infinity() ? rate_ : rate_ * deltaTime;
        return engine::clamp01(curve.evaluate(progress_));
    }

private:
    float rate_;
    float progress_ = 0;
};

} // namespace game
