#include "game/vehicles/VehicleTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/vehicles/GUIControl.h"
#include "game/vehicles/VehicleControl.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/VehicleScript.h"
#include "game/vehicles/actionIcon.h"
#include "game/vehicles/helicopterScript.h"
#include "game/vehicles/locoslowaccel.h"
#include "game/vehicles/rope.h"
#include "game/vehicles/submarineHead.h"
#include "game/vehicles/wheel_Shadow.h"

namespace game {

void registerVehicleTypes() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<VehicleParam>();
    r.add<VehicleControl>();
    r.add<VehicleScript>();
    r.add<GUIControl>();
    r.add<actionIcon>();
    r.add<locoslowaccel>();
    r.add<helicopterScript>();
    r.add<submarineHead>();
    r.add<wheel_Shadow>();
    r.add<rope>();
}

} // namespace game
