#pragma once
// ConveyorBelt_Motion: carries the bodies that stay in its object's trigger area along world x by
// its belt's step, directly, whatever their velocity. A body with several colliders in the area
// moves once per step, not once per collider.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

#include <vector>

namespace engine {
class RigidBody2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class conveyorbelt;

class ConveyorBelt_Motion final : public engine::Component, public engine::CollisionListener {
public:
    /// The belt whose step it applies; unset: the belt on its own object.
    engine::Ref<conveyorbelt> beltScript;
    /// Never read: the belt's step sets the speed.
    float moveSpeed = 0;

    void onSecondPass() override;
    void onPhysicsStep() override;
    void onTriggerStay(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<ConveyorBelt_Motion>& t);

private:
    // Bodies already carried since the last step; compared only, never dereferenced.
    engine::RuntimeOnly<std::vector<const engine::RigidBody2D*>> carried_;
};

} // namespace game
