/*
 * Spins a helicopter up once helicopterStart is set. From then on each frame advances separate
 * ramps that drive the main rotor's animation speed, the rear rotor's motor and the engine sound's
 * volume. Every ramp keeps its progress in its own field, which goes on counting past 1 while the
 * value it yields stays at the final one.
 */
#include "game/vehicles/helicopterScript.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"

namespace game {

namespace {

// Adds the frame's share of the ramp to `progress` and returns the value it has reached.
float rampStep(float& progress, float initialVal, float finalVal, float timeDuration) {
    // Progress is a fraction of the ramp, not seconds: with a duration of 1 and frames of 0.02
    // seconds, a ramp from 0 to 3 stands at 1.5 after 25 frames. A duration of zero or less jumps
    // to the end and avoids the division.
    progress = timeDuration > 0 ? progress + engine::clock().deltaTime() / timeDuration : 1.f;
    return initialVal + (finalVal - initialVal) * engine::clamp01(progress);
}

} // namespace

void helicopterScript::onSecondPass() {
    mainRotorAnim = helicopterMainRotor ? helicopterMainRotor->getComponent<engine::Animator>() : nullptr;
}

void helicopterScript::onFrame() {
    if (helicopterStart) StartHelicopter();
}

// Runs on every frame after the start, not once. It goes on writing the final values when the
// ramps are done, so a speed or volume set elsewhere is overwritten on the next frame.
void helicopterScript::StartHelicopter() {
    if (mainRotorAnim) {
        mainRotorAnim->setBool("startRotation", true);
        mainRotorAnim->speed = updateMainRotorSpeed(0, 3, 1);
    }
    if (helicopterRearRotorMount)
        helicopterRearRotorMount->setMotorSpeed(updateRearRotorSpeed(0, helicopterRearRotorSpeed, 1));
    // This ramp advances even without a sound source, whereas the two rotor ramps stand still
    // while their target is missing.
    const float volume = updateRearRotorAudio(0, 1, 1);
    if (EngineSound) EngineSound->volume = volume;
}

float helicopterScript::updateMainRotorSpeed(float initialVal, float finalVal, float timeDuration) {
    return rampStep(MainRotorSpeedLerp, initialVal, finalVal, timeDuration);
}

float helicopterScript::updateRearRotorSpeed(float initialVal, float finalVal, float timeDuration) {
    return rampStep(rearRotorSpeedLerp, initialVal, finalVal, timeDuration);
}

float helicopterScript::updateRearRotorAudio(float initialVal, float finalVal, float timeDuration) {
    return rampStep(RotorAudioLerp, initialVal, finalVal, timeDuration);
}

void helicopterScript::describe(engine::TypeBuilder<helicopterScript>& t) {
    t.field("helicopterDestroyed", &helicopterScript::helicopterDestroyed)
        .field("helicopterStart", &helicopterScript::helicopterStart)
        .field("helicopterMainRotor", &helicopterScript::helicopterMainRotor)
        .field("helicopterRearRotorMount", &helicopterScript::helicopterRearRotorMount)
        .field("helicopterRearRotorSpeed", &helicopterScript::helicopterRearRotorSpeed)
        .field("EngineSound", &helicopterScript::EngineSound);
}

} // namespace game
