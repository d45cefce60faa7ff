/*
 * Steers a floating body along sine paths around its starting point. Start-up records that point
 * and a random phase, and each physics step computes the pose afresh from the clock, so errors do
 * not add up over time. Without a body the steps do nothing.
 */
#include "game/hazards/SeaMineFloat.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kRockFrequency = 0.5f; // radians per second, whatever the sway's

} // namespace

void SeaMineFloat::describe(engine::TypeBuilder<SeaMineFloat>& t) {
    t.field("bobAmplitude", &SeaMineFloat::bobAmplitude)
        .field("bobFrequency", &SeaMineFloat::bobFrequency)
        .field("swayAmplitude", &SeaMineFloat::swayAmplitude)
        .field("swayFrequency", &SeaMineFloat::swayFrequency)
        .field("rotationSpeed", &SeaMineFloat::rotationSpeed)
        .field("noiseStrength", &SeaMineFloat::noiseStrength)
        .field("noiseSpeed", &SeaMineFloat::noiseSpeed)
        .field("maxXOffset", &SeaMineFloat::maxXOffset)
        .field("maxYOffset", &SeaMineFloat::maxYOffset);
}

void SeaMineFloat::onSecondPass() {
    rb = engine::Ref<engine::RigidBody2D>(gameObject().getComponent<engine::RigidBody2D>());
    if (!rb) {
        engine::Log::error("SeaMineFloat on '" + gameObject().path() + "': no RigidBody2D; the mine stays still.");
        return;
    }
    // Rotation must be free, or the rocking in the physics step would be held back.
    rb->removeConstraints(engine::BodyConstraints2D::FreezeRotation);
    startPos = rb->position();
    randomOffset = engine::random().range(0.f, 100.f);
}

void SeaMineFloat::onPhysicsStep() {
    if (!rb) return;
    // The offset shifts sway, bob, noise and rocking together, so mines started at the same moment
    // move differently.
    const float t = static_cast<float>(engine::clock().time()) + randomOffset;
    const float n = engine::Random::perlinNoise(t * noiseSpeed, 0);
    float x = startPos.x + swayAmplitude * std::sin(t * swayFrequency);
    // Subtracting 0.5 centres the noise: a strength of 0.1 adds roughly -0.05 to 0.05.
    float y = startPos.y + bobAmplitude * std::sin(t * bobFrequency) + (n - 0.5f) * noiseStrength;
    // The limits apply to the summed offset, so large amplitudes flatten at the box edge.
    x = std::clamp(x, startPos.x - maxXOffset, startPos.x + maxXOffset);
    y = std::clamp(y, startPos.y - maxYOffset, startPos.y + maxYOffset);
    rb->movePosition({x, y});
    // The sine makes this an angle swinging between plus and minus rotationSpeed, not a steady
    // spin.
    rb->moveRotation(std::sin(t * kRockFrequency) * rotationSpeed);
}

} // namespace game
