/*
 * Every physics step empties carried_, and the stay reports then shift each body once by the
 * belt's GetChangeStep. The clearing has to precede that step's reports, or bodies still listed
 * would be passed over and stand still.
 */
#include "game/props/ConveyorBelt_Motion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/props/conveyorbelt.h"

#include <algorithm>

namespace game {

void ConveyorBelt_Motion::describe(engine::TypeBuilder<ConveyorBelt_Motion>& t) {
    t.field("beltScript", &ConveyorBelt_Motion::beltScript).field("moveSpeed", &ConveyorBelt_Motion::moveSpeed);
}

void ConveyorBelt_Motion::onSecondPass() {
    if (!beltScript) beltScript = engine::Ref<conveyorbelt>(gameObject().getComponent<conveyorbelt>());
}

void ConveyorBelt_Motion::onPhysicsStep() { carried_->clear(); }

void ConveyorBelt_Motion::onTriggerStay(engine::Collider2D& other) {
    engine::RigidBody2D* body = other.attachedRigidbody();
    // A collider with no attached body is not carried, and without a belt there is no step to
    // apply.
    if (!body || !beltScript) return;
    auto& carried = *carried_;
    if (std::find(carried.begin(), carried.end(), body) != carried.end()) return;
    carried.push_back(body);
    body->gameObject().transform().translate({beltScript->GetChangeStep(), 0, 0});
}

} // namespace game
