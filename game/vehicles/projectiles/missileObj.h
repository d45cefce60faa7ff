#pragma once
// missileObj: a fired missile. It flies at its launcher's speed along the current direction of the arm it was fired from, so turning the arm steers it.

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

class missileObj final : public engine::Component, public engine::CollisionListener {
public:
    /// Its own body, taken when it starts.
    engine::Ref<engine::RigidBody2D> rb;
    /// Created at its child "explosionpoint" when it strikes.
    engine::TemplateRef explosionObj;

    void onSecondPass() override;
    void onFrame() override;
    void onCollisionEnter(const engine::Collision2D& contact) override;

    static void describe(engine::TypeBuilder<missileObj>& t);

private:
    engine::Vec2 firedAt_;
};

} // namespace game
