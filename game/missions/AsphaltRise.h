#pragma once
// AsphaltRise: on a road piece's "Asphalt_Collider", the collider the asphalt hits. Each report
// of particles from an emitter tagged "asphalt" raises the piece's floor by riseSpeed × frame
// time, until the piece's top mark stops it for good (asphaltMaxLimit).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleCollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class AsphaltRise final : public engine::Component, public engine::ParticleCollisionListener {
public:
    /// The rising surface; its collider's object is named "Asphalt_Floor".
    engine::Ref<engine::GameObject> Asphalt_Floor;
    /// World units per game second of pouring.
    float riseSpeed = 0;
    /// Rising is allowed; cleared for good at the top mark.
    bool asphaltRiseAction = true;

    void riseAsphaltFloor();

    void onFirstPass() override;
    void onParticleCollision(engine::GameObject& emitter) override;

    static void describe(engine::TypeBuilder<AsphaltRise>& t);
};

} // namespace game
