/*
 * Keeps an enemy's sight flag in step with the active vehicle. Each frame refreshes the target
 * first, then drops a sighting recorded for another object; trigger contacts in between set or
 * clear the flag by comparing the touching object with that target.
 */
#include "game/hazards/Enemy_Sight.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/vehicles/VehicleParam.h"

namespace game {

void Enemy_Sight::describe(engine::TypeBuilder<Enemy_Sight>& t) {
    t.field("insight", &Enemy_Sight::insight)
        .field("target", &Enemy_Sight::target)
        .field("collidingTransform", &Enemy_Sight::collidingTransform)
        .op("EnemyInSight", &Enemy_Sight::EnemyInSight)
        .op("EnemyOutOfSight", &Enemy_Sight::EnemyOutOfSight);
}

void Enemy_Sight::choosevehicle() {
    const GameScript* level = levelController();
    // Without an active vehicle the previous target stays.
    if (level && level->missionEnd) target = nullptr;
    else if (VehicleParam* param = activeVehicleParam()) aimAt(target, param->bodyObject());
}

void Enemy_Sight::onFrame() {
    choosevehicle();
    // After a vehicle switch the recorded object differs from the new target, so the old sighting
    // ends here until seen() meets the new body.
    if (collidingTransform.get() != target.get()) EnemyOutOfSight();
}

void Enemy_Sight::seen(engine::Collider2D& other) {
    if (!target || &other.gameObject() != target.get()) return;
    collidingTransform = target.get();
    insight = true;
}

void Enemy_Sight::onTriggerExit(engine::Collider2D& other) {
    if (target && &other.gameObject() == target.get()) EnemyOutOfSight();
}

void Enemy_Sight::EnemyInSight() { insight = true; }

void Enemy_Sight::EnemyOutOfSight() {
    collidingTransform = nullptr;
    insight = false;
}

} // namespace game
