#pragma once
// SeaMineFloat: a sea mine bobbing, swaying and rocking around its start point, with a little
// noise, each mine at its own random phase, never leaving its ±maxXOffset, ±maxYOffset box. It is
// moved through the physics (its body is steered, not placed), so what it touches feels it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RigidBody2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class SeaMineFloat final : public engine::Component {
public:
    /// Vertical bob, world units.
    float bobAmplitude = 0.25f;
    /// Bob angular frequency, radians per second.
    float bobFrequency = 1;
    /// Horizontal sway, world units.
    float swayAmplitude = 0.15f;
    /// Sway angular frequency, radians per second.
    float swayFrequency = 0.5f;
    /// Rocking amplitude, degrees.
    float rotationSpeed = 10;
    /// Vertical noise amplitude, world units.
    float noiseStrength = 0.1f;
    /// Noise sampling speed.
    float noiseSpeed = 1;
    /// Largest distance from the start point, world units.
    float maxXOffset = 0.5f;
    float maxYOffset = 0.5f;
    /// Own body, taken at start.
    engine::Ref<engine::RigidBody2D> rb;
    /// The body's position at start.
    engine::Vec2 startPos;
    /// Random phase, seconds, drawn at start from 0 to 100.
    float randomOffset = 0;

    void onSecondPass() override;
    void onPhysicsStep() override;

    static void describe(engine::TypeBuilder<SeaMineFloat>& t);
};

} // namespace game
