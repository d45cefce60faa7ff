#pragma once
// ParticleCollisionListener: a mixin for components that want to know when particles hit one
// of their object's colliders. Derive from it next to engine::Component.

namespace engine {

class GameObject;

class ParticleCollisionListener {
public:
    virtual ~ParticleCollisionListener() = default;
    /// Particles of the system on `emitter` hit a collider of this object this frame (at most
    /// one call per emitter per frame).
    virtual void onParticleCollision(GameObject& emitter) = 0;
};

} // namespace engine
