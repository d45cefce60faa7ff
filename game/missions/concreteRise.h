#pragma once
// concreteRise: on "Concrete_Collider", the collider the cement hits. Each report of particles
// from an emitter tagged "cement" raises the concrete floor by riseSpeed × frame time, until the
// floor's top mark stops it for good (concreteMaxLimit).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleCollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class concreteRise final : public engine::Component, public engine::ParticleCollisionListener {
public:
    /// The rising surface; its collider's object is named "Concrete_Floor".
    engine::Ref<engine::GameObject> Concrete_Floor;
    /// World units per game second of pouring.
    float riseSpeed = 0;
    /// Rising is allowed; cleared for good at the top mark.
    bool concreteRiseAction = true;

    void riseConcreteFloor();

    void onFirstPass() override;
    void onParticleCollision(engine::GameObject& emitter) override;

    static void describe(engine::TypeBuilder<concreteRise>& t);
};

} // namespace game
