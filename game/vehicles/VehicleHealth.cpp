/*
 * Checks the explosion setup of a destructible vehicle and finds the component that keeps its hit
 * count. The check only logs, changing no field, and uses the same lookup as other callers, so a
 * reported missing counter is exactly a null result from destructionCounter.
 */
#include "game/vehicles/VehicleHealth.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/vehicles/explosionMaster.h"

#include <string>

namespace game {

void VehicleHealth::onSecondPass() {
    const std::string where = "VehicleHealth on '" + gameObject().path() + "'";
    // The negative test comes first because casting -1 to size_t would give a huge value.
    if (explosionsCount < 0 || static_cast<size_t>(explosionsCount) > ExplosionsObj.size())
        engine::Log::error(where + ": explosionsCount " + std::to_string(explosionsCount) + " but " +
                           std::to_string(ExplosionsObj.size()) + " ExplosionsObj; the missing ones are skipped.");
    // N explosions have N - 1 gaps: a count of 3 with one delay gives 2 < 3 and is reported as
    // needing 2. Adding 1 to the size avoids subtracting from an unsigned zero.
    if (explosionsCount > 1 && ExplosionsDelay.size() + 1 < static_cast<size_t>(explosionsCount))
        engine::Log::error(where + ": ExplosionsDelay needs " + std::to_string(explosionsCount - 1) +
                           " entries; the missing waits are one frame.");
    if (!destructionCounter(gameObject()))
        engine::Log::error(where + ": the parent of ExplosionsObj[0] needs explosionMaster; hits are not counted.");
}

// Only entry 0 leads to the counter, so reordering ExplosionsObj across different parents can
// change the result.
explosionMaster* destructionCounter(const engine::GameObject& root) {
    const VehicleHealth* health = root.getComponent<VehicleHealth>();
    // Emptiness is tested before indexing, and the reference before parent() is called through it.
    if (!health || health->ExplosionsObj.empty() || !health->ExplosionsObj[0]) return nullptr;
    const engine::GameObject* holder = health->ExplosionsObj[0]->parent();
    return holder ? holder->getComponent<explosionMaster>() : nullptr;
}

void VehicleHealth::describe(engine::TypeBuilder<VehicleHealth>& t) {
    t.field("vehicleHealthType", &VehicleHealth::vehicleHealthType)
        .field("allowedHits", &VehicleHealth::allowedHits)
        .field("explosionsCount", &VehicleHealth::explosionsCount)
        .field("ExplosionsObj", &VehicleHealth::ExplosionsObj)
        .field("ExplosionsDelay", &VehicleHealth::ExplosionsDelay);
}

} // namespace game
