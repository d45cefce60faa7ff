#pragma once
// torpedoObj: a fired torpedo. It rises along the world's vertical at its launcher's speed, however the submarine is tilted.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class torpedoObj final : public engine::Component, public engine::CollisionListener {
public:
    /// Its own body, taken when it starts.
    engine::Ref<engine::RigidBody2D> rb;
    /// Created at its child "explosionpoint" when it strikes.
    engine::TemplateRef explosionObj;

    void onSecondPass() override;
    void onFrame() override;
    void onCollisionEnter(const engine::Collision2D& contact) override;

    static void describe(engine::TypeBuilder<torpedoObj>& t);

private:
    engine::Vec2 firedAt_;
};

} // namespace game
