/*
 * Picks the active vehicle's body as target in each frame and compares it with whatever stays in
 * the trigger. The test runs on stay rather than on entry, so a vehicle that becomes active while
 * already inside is still struck.
 */
#include "game/hazards/enemyAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/hazards/HazardContact.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/vehicles/VehicleParam.h"

namespace game {

void enemyAttack::describe(engine::TypeBuilder<enemyAttack>& t) {
    t.field("explosionOnHit", &enemyAttack::explosionOnHit).op("choosevehicle", &enemyAttack::choosevehicle);
}

void enemyAttack::onFrame() { choosevehicle(); }

void enemyAttack::choosevehicle() {
    if (GameScript* level = levelController(); level && level->missionEnd) {
        target = {};
        return;
    }
    // Without an active vehicle the earlier target is kept.
    if (VehicleParam* vehicle = activeVehicleParam()) target = engine::Ref<engine::GameObject>(vehicle->bodyObject());
}

void enemyAttack::onTriggerStay(engine::Collider2D& other) {
    engine::GameObject& touching = other.gameObject();
    if (!target || target.get() != &touching) return;
    if (explosionOnHit && explosionOnHit->activeSelf()) return;
    // The match is on the body object, but the strike goes to the root of its hierarchy.
    strikeVehicle(touching.root());
    pauseEnemyOf(gameObject());
    if (explosionOnHit) explosionOnHit->setActive(true);
}

} // namespace game
