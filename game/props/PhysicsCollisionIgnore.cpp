/*
 * Once, on the second pass, finds a collider on each of the two objects and has Physics2D ignore
 * that pair. If either is missing, it logs the reason and changes nothing.
 */
#include "game/props/PhysicsCollisionIgnore.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace game {

void PhysicsCollisionIgnore::describe(engine::TypeBuilder<PhysicsCollisionIgnore>& t) {
    t.field("targetIgnore", &PhysicsCollisionIgnore::targetIgnore);
}

void PhysicsCollisionIgnore::onSecondPass() {
    auto* mine = gameObject().getComponent<engine::Collider2D>();
    auto* theirs = targetIgnore ? targetIgnore->getComponent<engine::Collider2D>() : nullptr;
    if (!mine || !theirs) {
        // With both missing, the message names only the own object's collider, so the target may
        // be reported on a later run.
        engine::Log::error("PhysicsCollisionIgnore on '" + gameObject().path() + "': " +
                           (mine ? "targetIgnore is not set or has no collider" : "no collider on its own object") +
                           "; nothing is ignored.");
        return;
    }
    engine::Physics2D::ignoreCollision(*mine, *theirs);
}

} // namespace game
