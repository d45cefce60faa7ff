#include "game/level/LevelLookup.h"

#include "engine/Engine.h"
#include "game/level/GameScript.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"

namespace game {

GameScript* levelController() {
    engine::GameObject* camera = engine::world().find("Main Camera");
    return camera ? camera->getComponent<GameScript>() : nullptr;
}

VehicleControl* vehicleController() {
    engine::GameObject* controller = engine::world().find("GameController");
    return controller ? controller->getComponent<VehicleControl>() : nullptr;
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
