/*
 * Gathers the subsystems' registration functions behind one call. A new subsystem needs both its
 * header and its call here before its types reach the registry.
 */
#include "game/GameTypes.h"

#include "game/frontend/FrontendTypes.h"
#include "game/hazards/HazardsTypes.h"
#include "game/level/LevelTypes.h"
#include "game/missions/MissionsTypes.h"
#include "game/props/PropsTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/uianim/UiAnimTypes.h"
#include "game/vehicles/VehicleTypes.h"

namespace game {

void registerGameTypes() {
    registerFrontendTypes();
    registerHazardsTypes();
    registerLevelTypes();
    registerMissionsTypes();
    registerPropsTypes();
    registerUiAnimTypes();
    registerServicesTypes();
    registerVehicleTypes();
}

} // namespace game
