#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

namespace {
// A long stall (a breakpoint, a dragged window) must not be paid back as a burst of steps.
constexpr float kMaxFrameGameTime = 1.f / 3.f;
} // namespace

float Clock::beginFrame(float realSeconds) {
    ++frameCount_;
    realSeconds = std::max(0.f, realSeconds);
    unscaledDeltaTime_ = realSeconds;
    unscaledTime_ += realSeconds;
    deltaTime_ = std::min(realSeconds * timeScale_, kMaxFrameGameTime);
    time_ += deltaTime_;
    owedPhysics_ += deltaTime_;
    return deltaTime_;
}

bool Clock::takePhysicsStep() {
    // A small tolerance keeps 0.02 s frames from drifting into an occasional skipped step.
    if (owedPhysics_ + 1e-9 < fixedDeltaTime_) {
        inPhysicsStep_ = false;
        return false;
    }
    owedPhysics_ -= fixedDeltaTime_;
    inPhysicsStep_ = true;
    return true;
}

} // namespace engine
