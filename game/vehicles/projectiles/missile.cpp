/*
 * Fires missiles from the arm and holds the one signed speed they read every frame, so a change to
 * missileVelocity also reaches those already in flight.
 */
#include "game/vehicles/projectiles/missile.h"

#include "engine/core/Reflect.h"
#include "game/vehicles/projectiles/Projectile.h"

namespace game {

void missile::onSecondPass() {
    // At an arm angle of 0 the flight direction is (1, 0), so only a negative speed, say -20,
    // sends a missile left.
    if (transform().localScale().x < 0) missileVelocity = -missileVelocity;
}

void missile::createMissile() {
    fire(*this, {missileObj, missileObjInstantiatePos, "MainArm", "Missile", 0, true, "missileSound"});
}

void missile::describe(engine::TypeBuilder<missile>& t) {
    t.field("missileObj", &missile::missileObj)
        .field("missileObjInstantiatePos", &missile::missileObjInstantiatePos)
        .field("missileVelocity", &missile::missileVelocity)
        .op("createMissile", &missile::createMissile);
}

} // namespace game
