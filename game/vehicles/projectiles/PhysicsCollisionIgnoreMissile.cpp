/*
 * Exempts a projectile's collider and its parent's collider from colliding with each other, once,
 * when the component starts.
 */
#include "game/vehicles/projectiles/PhysicsCollisionIgnoreMissile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace game {

void PhysicsCollisionIgnoreMissile::onSecondPass() {
    // The parent must be the launch part by now, because the pair is not looked up again; fire()
    // attaches the projectile straight after creating it.
    const engine::GameObject* part = gameObject().parent();
    auto* own = gameObject().getComponent<engine::Collider2D>();
    auto* launchPart = part ? part->getComponent<engine::Collider2D>() : nullptr;
    if (!own || !launchPart) {
        engine::Log::error("PhysicsCollisionIgnoreMissile on '" + gameObject().path() +
                           "' needs a collider on its object and on its parent; nothing is ignored.");
        return;
    }
    engine::Physics2D::ignoreCollision(*launchPart, *own);
}

void PhysicsCollisionIgnoreMissile::describe(engine::TypeBuilder<PhysicsCollisionIgnoreMissile>&) {}

} // namespace game
