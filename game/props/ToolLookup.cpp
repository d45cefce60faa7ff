/*
 * Compares the root of a part's hierarchy with the active vehicle by address; without a controller
 * or an active vehicle the answer is false.
 */
#include "game/props/ToolLookup.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelLookup.h"
#include "game/vehicles/VehicleControl.h"

namespace game {

bool isActiveVehiclePart(const engine::GameObject& part) {
    const VehicleControl* control = vehicleController();
    const engine::GameObject* active = control ? control->activeVehicle() : nullptr;
    return active && &const_cast<engine::GameObject&>(part).root() == active;
}

} // namespace game
