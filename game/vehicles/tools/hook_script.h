#pragma once
// hook_script: the crane hook. A body tagged "LiftObject" that touches it may be taken: the action
// button's HookAction hinges the last one that touched to the hook at the contact point, and the
// next press lets it go. The taken object's LevelObjects mark shows `jointConnected` meanwhile.
//
//   HookAction()          take or release
//   Createhingejoint()    take `targetobject` (the hinge made here is the one released later)
//   Destroyhingejoint()   release it

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/HingeJoint2D.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class hook_script final : public engine::Component, public engine::CollisionListener {
public:
    /// The hook holds an object.
    bool connection = false;
    /// A lift object touches the hook and may be taken.
    bool colliding = false;
    /// World position of the first contact point with the lift object (z 0).
    engine::Vec3 contactPoint;
    /// The touching lift object's body object (the last one that touched).
    engine::Ref<engine::GameObject> targetobject;
    /// The lift object's collider at that contact.
    engine::Ref<engine::Collider2D> collider;
    /// The hinge this hook made; empty when it holds nothing or the joint is gone.
    engine::Ref<engine::HingeJoint2D> heldJoint;

    static constexpr const char* kLiftTag = "LiftObject";

    void onCollisionStay(const engine::Collision2D& c) override;
    void onCollisionEnter(const engine::Collision2D& c) override;
    void onCollisionExit(const engine::Collision2D& c) override;

    void HookAction();
    void Createhingejoint();
    void Destroyhingejoint();

    static void describe(engine::TypeBuilder<hook_script>& t);
};

} // namespace game
