/*
 * Chooses the drive ramp time every frame from the active vehicle, not from its own object, so
 * several instances in a level write the same value and do not compete.
 */
#include "game/vehicles/locoslowaccel.h"

#include "engine/Engine.h"
#include "game/vehicles/VehicleControl.h"

namespace game {

void locoslowaccel::onFrame() {
    engine::GameObject* controller = engine::world().find("GameController");
    auto* control = controller ? controller->getComponent<VehicleControl>() : nullptr;
    if (!control) return;
    const engine::GameObject* active = control->activeVehicle();
    control->moveRightLeftTime = active && active->getComponent<locoslowaccel>() ? kSlowRampTime : kNormalRampTime;
}

} // namespace game
