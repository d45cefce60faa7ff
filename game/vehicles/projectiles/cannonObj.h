#pragma once
// cannonObj: a fired cannon shell. It leaves along the gun body's angle; from then on its horizontal speed follows the body's angle and gravity takes the vertical.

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

class cannonObj final : public engine::Component, public engine::CollisionListener {
public:
    /// Its own body, taken when it starts.
    engine::Ref<engine::RigidBody2D> rb;
    /// Created at its child "explosionpoint" when it strikes.
    engine::TemplateRef explosionObj;
    /// It has had its launch velocity.
    bool once = false;

    void onSecondPass() override;
    void onFrame() override;
    void onCollisionEnter(const engine::Collision2D& contact) override;

    static void describe(engine::TypeBuilder<cannonObj>& t);

private:
    engine::Vec2 firedAt_;
};

} // namespace game
