/*
 * Trigger events keep a list of the goal colliders now overlapped, and moved follows from that
 * list. Only a component of type vehicle reacts, since isZone turns the others away before they
 * touch it.
 */
#include "game/missions/VehicleFillDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"

#include <algorithm>

namespace game {

void VehicleFillDetector::describe(engine::TypeBuilder<VehicleFillDetector>& t) {
    t.field("vehicleFillObjectType", &VehicleFillDetector::vehicleFillObjectType).field("moved", &VehicleFillDetector::moved);
}

bool VehicleFillDetector::isZone(engine::Collider2D& other) const {
    if (vehicleFillObjectType != VehicleFillObjectType::vehicle) return false;
    auto* zone = other.gameObject().getComponent<VehicleFillDetector>();
    return zone && zone->vehicleFillObjectType == VehicleFillObjectType::vehicleFillObject;
}

void VehicleFillDetector::onTriggerEnter(engine::Collider2D& other) {
    if (!isZone(other)) return;
    auto& zones = *zones_;
    // A collider already listed is not added again, so zones_ holds each one once.
    if (std::find(zones.begin(), zones.end(), &other) == zones.end()) zones.emplace_back(other);
    moved = true;
}

void VehicleFillDetector::onTriggerExit(engine::Collider2D& other) {
    if (!isZone(other)) return;
    auto& zones = *zones_;
    // References whose collider is gone go too, so a destroyed zone cannot hold moved true past
    // the next zone exit.
    std::erase_if(zones, [&](const engine::Ref<engine::Collider2D>& z) { return !z || z == &other; });
    moved = !zones.empty();
}

} // namespace game
