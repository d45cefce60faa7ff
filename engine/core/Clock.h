#pragma once
// Clock: game time, real (unscaled) time, the time scale and the fixed physics step.
//
// Game time advances by the frame's real time times the time scale; time scale 0 stops game
// time, game-time waits, timers and physics steps, while real time keeps running. Inside a
// physics step, deltaTime() is the step length.

#include <cstdint>

namespace engine {

class Clock {
public:
    /// Seconds of game time this frame (the step length inside a physics step).
    float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
    /// Seconds of real time this frame.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Game seconds since the start, at the start of this frame.
    double time() const { return time_; }
    /// Real seconds since the start, at the start of this frame.
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    /// Negative values read as 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    /// Seconds per physics step (0.02: the game's per-step constants are tuned to it).
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }
    /// Frames begun since the start; the first frame is 1.
    uint64_t frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    /// Starts a frame that took `realSeconds`; returns the game seconds it owes.
    float beginFrame(float realSeconds);
    /// Takes one physics step from the owed time when enough is owed.
    bool takePhysicsStep();
    void endPhysicsSteps() { inPhysicsStep_ = false; }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    double owedPhysics_ = 0;
    bool inPhysicsStep_ = false;
    uint64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
};

} // namespace engine
