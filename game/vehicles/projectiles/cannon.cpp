/*
 * Fires shells from the vehicle's body and holds the signed speed that they read back in flight.
 * The sign is settled once, at the start, so a later flip of the vehicle's scale does not change
 * it.
 */
#include "game/vehicles/projectiles/cannon.h"

#include "engine/core/Reflect.h"
#include "game/vehicles/projectiles/Projectile.h"

namespace game {

void cannon::onSecondPass() {
    if (transform().localScale().x < 0) cannonVelocity = -cannonVelocity;
}

void cannon::createcannon() { fire(*this, {cannonObj, cannonObjInstantiatePos, "Body", "cannon", 0, true, "cannonSound"}); }

void cannon::describe(engine::TypeBuilder<cannon>& t) {
    t.field("cannonObj", &cannon::cannonObj)
        .field("cannonObjInstantiatePos", &cannon::cannonObjInstantiatePos)
        .field("cannonVelocity", &cannon::cannonVelocity)
        .op("createcannon", &cannon::createcannon);
}

} // namespace game
