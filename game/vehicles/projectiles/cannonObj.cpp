/*
 * Drives a fired shell with the angle of its parent and the speed kept on its launcher, both read
 * again each frame. The first steered frame sets the whole velocity, later ones only the
 * horizontal part. Contact or the range limit ends the flight.
 */
#include "game/vehicles/projectiles/cannonObj.h"

#include "engine/core/Reflect.h"
#include "game/vehicles/projectiles/Projectile.h"
#include "game/vehicles/projectiles/cannon.h"

#include <cmath>

namespace game {

void cannonObj::onSecondPass() {
    rb = gameObject().getComponent<engine::RigidBody2D>();
    transform().setLocalRotation(0); // along the gun body
    firedAt_ = transform().position().xy();
}

void cannonObj::onFrame() {
    if (outOfRange(*this, firedAt_)) return;
    const engine::GameObject* body = gameObject().parent();
    const cannon* launcher = launcherOf<cannon>(gameObject(), 2);
    if (!rb || !body || !launcher) return;
    // Converts degrees to radians for cos and sin.
    const float a = body->transform().rotation() * 0.017453292f;
    const float v = launcher->cannonVelocity;
    if (!once) {
        rb->setVelocity({std::cos(a) * v, std::sin(a) * v});
        once = true;
    } else {
        // Writing the current vertical speed back lets gravity build up. With the body at 30
        // degrees and a speed of 20, the first frame sets about (17.3, 10); afterwards 17.3 is
        // renewed while y keeps falling.
        rb->setVelocity({std::cos(a) * v, rb->velocity().y});
    }
}

void cannonObj::onCollisionEnter(const engine::Collision2D& contact) { strike(*this, explosionObj, contact); }

void cannonObj::describe(engine::TypeBuilder<cannonObj>& t) {
    t.field("rb", &cannonObj::rb).field("explosionObj", &cannonObj::explosionObj).field("once", &cannonObj::once);
}

} // namespace game
