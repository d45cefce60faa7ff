#pragma once
// Fire: a fire put out by water. Each report of water particles from an emitter tagged
// "waterSpray" counts one hit; every game second a fire below full strength grows back by 20
// hits. The strength left (`percentageExtinguish`, 1 full, 0 or less out) scales the flame
// emitters at each hit; steam rises while hits arrive and half a second beyond. Once out the fire
// stays out: `fireExtinguished` latches (the fire goal reads it), the box collider goes and the
// steam object is switched off.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleCollisionListener.h"

#include <vector>

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class Fire final : public engine::Component, public engine::ParticleCollisionListener {
public:
    /// The steam effect; its particle emitter runs while water hits.
    engine::Ref<engine::GameObject> waterSmoke;
    /// The flame emitters, each with fireEmisssionRate.
    std::vector<engine::Ref<engine::GameObject>> fireObj;
    /// Water hits that put the fire out from full strength.
    float maxParticleColliions = 10;
    bool fireExtinguished = false;
    /// Water hits counted, less regrowth.
    float fireCollisionCount = 0;
    /// Strength left: 1 full, 0 or less out.
    float percentageExtinguish = 1;
    bool increaseFire = false;
    /// Game seconds of steam left.
    float collisionTimer = 0;
    /// A water hit arrived since the last frame.
    bool isColliding = false;

    /// Game seconds the steam goes on after the last hit.
    static constexpr float collisionTimeout = 0.5f;
    /// Hits that one regrowth tick takes back.
    static constexpr float regrowthPerSecond = 20;

    void onSecondPass() override;
    void onFrame() override;
    void onParticleCollision(engine::GameObject& emitter) override;
    void Increasefire();
    void StartWaterSmoke();
    void StopWaterSmoke();

    static void describe(engine::TypeBuilder<Fire>& t);

private:
    /// Every flame emitter at its full output times the current strength.
    void scaleFlames();
};

} // namespace game
