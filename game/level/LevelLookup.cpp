/*
 * Finds the level and vehicle controllers by object name in the current world and answers
 * questions about the active vehicle. The vehicle queries build on one another, so a missing
 * controller or record comes out as null or, for the submarine test, false.
 */
#include "game/level/LevelLookup.h"

#include "engine/Engine.h"
#include "engine/core/CachedFind.h"
#include "game/level/GameScript.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"

namespace game {

GameScript* levelController() {
    static engine::CachedComponent<GameScript> script("Main Camera");
    return script.get(engine::world());
}

VehicleControl* vehicleController() {
    static engine::CachedComponent<VehicleControl> control("GameController");
    return control.get(engine::world());
}

VehicleParam* activeVehicleParam() {
    VehicleControl* vehicles = vehicleController();
    return vehicles ? vehicles->activeParam() : nullptr;
}

bool activeVehicleIsSubmarine() {
    VehicleParam* param = activeVehicleParam();
    return param && param->vehiclePropulsionType == VehicleParam::VehiclePropulsionType::underWater;
}

} // namespace game
