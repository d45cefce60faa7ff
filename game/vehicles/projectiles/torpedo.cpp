#include "game/vehicles/projectiles/torpedo.h"

#include "engine/core/Reflect.h"
#include "game/vehicles/projectiles/Projectile.h"

namespace game {

void torpedo::createtorpedo() {
    // Drawn lying nose left: a quarter turn clockwise stands it nose up.
    fire(*this, {torpedoObj, torpedoObjInstantiatePos, "Body/TorpedoBay", "torpedo", -90, false, "torpedoSound"});
}

void torpedo::describe(engine::TypeBuilder<torpedo>& t) {
    t.field("torpedoObj", &torpedo::torpedoObj)
        .field("torpedoObjInstantiatePos", &torpedo::torpedoObjInstantiatePos)
        .field("torpedoVelocity", &torpedo::torpedoVelocity)
        .op("createtorpedo", &torpedo::createtorpedo);
}

} // namespace game
