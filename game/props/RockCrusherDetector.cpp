/*
 * Reacts only to colliders whose object carries StoneCrusherRockType; the smoke is looked up
 * through this object's parent at each exit, and a missing parent or holder is skipped.
 */
#include "game/props/RockCrusherDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/props/StoneCrusherRockType.h"

namespace game {

void RockCrusherDetector::onTriggerExit(engine::Collider2D& other) {
    if (!other.gameObject().getComponent<StoneCrusherRockType>()) return;
    engine::GameObject* vehicle = gameObject().parent();
    if (engine::GameObject* smoke = vehicle ? vehicle->find("Drill/SmokeHolder") : nullptr) smoke->setActive(false);
}

} // namespace game
