/*
 * Steers a fired missile by rewriting its whole velocity each frame from the arm's angle and the
 * launcher's speed. The start notes the firing position, from which the range is measured; a
 * contact is handed to strike().
 */
#include "game/vehicles/projectiles/missileObj.h"

#include "engine/core/Reflect.h"
#include "game/vehicles/projectiles/Projectile.h"
#include "game/vehicles/projectiles/missile.h"

#include <cmath>

namespace game {

void missileObj::onSecondPass() {
    rb = gameObject().getComponent<engine::RigidBody2D>();
    transform().setLocalRotation(0); // along the arm
    firedAt_ = transform().position().xy();
}

void missileObj::onFrame() {
    if (outOfRange(*this, firedAt_)) return;
    const engine::GameObject* arm = gameObject().parent();
    // Two steps up: from the missile to the arm, then to the root that carries the launcher.
    const missile* launcher = launcherOf<missile>(gameObject(), 2);
    if (!rb || !arm || !launcher) return;
    const float a = arm->transform().rotation() * 0.017453292f;
    // Both components are replaced, so gravity cannot build up as it does for a cannon shell: an
    // arm at 90 degrees and a speed of 20 give (0, 20).
    rb->setVelocity({std::cos(a) * launcher->missileVelocity, std::sin(a) * launcher->missileVelocity});
}

void missileObj::onCollisionEnter(const engine::Collision2D& contact) { strike(*this, explosionObj, contact); }

void missileObj::describe(engine::TypeBuilder<missileObj>& t) {
    t.field("rb", &missileObj::rb).field("explosionObj", &missileObj::explosionObj);
}

} // namespace game
