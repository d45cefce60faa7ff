/*
 * Steers a fired torpedo: the start takes its body and launch point, each frame checks that point
 * with outOfRange before setting the velocity, and a collision goes to strike along with the
 * explosion template.
 */
#include "game/vehicles/projectiles/torpedoObj.h"

#include "engine/core/Reflect.h"
#include "game/vehicles/projectiles/Projectile.h"
#include "game/vehicles/projectiles/torpedo.h"

namespace game {

void torpedoObj::onSecondPass() {
    rb = gameObject().getComponent<engine::RigidBody2D>();
    firedAt_ = transform().position().xy();
}

void torpedoObj::onFrame() {
    if (outOfRange(*this, firedAt_)) return;
    const torpedo* launcher = launcherOf<torpedo>(gameObject(), 3);
    // Set again each frame, so a changed torpedoVelocity also reaches torpedoes in flight; without
    // a launcher nothing is set here.
    if (rb && launcher) rb->setVelocity({0, launcher->torpedoVelocity});
}

void torpedoObj::onCollisionEnter(const engine::Collision2D& contact) { strike(*this, explosionObj, contact); }

void torpedoObj::describe(engine::TypeBuilder<torpedoObj>& t) {
    t.field("rb", &torpedoObj::rb).field("explosionObj", &torpedoObj::explosionObj);
}

} // namespace game
