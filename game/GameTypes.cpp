#include "game/GameTypes.h"

#include "game/level/LevelTypes.h"
#include "game/missions/MissionsTypes.h"
#include "game/props/PropsTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/uianim/UiAnimTypes.h"
#include "game/vehicles/VehicleTypes.h"

namespace game {

void registerGameTypes() {
    registerLevelTypes();
    registerMissionsTypes();
    registerPropsTypes();
    registerUiAnimTypes();
    registerServicesTypes();
    registerVehicleTypes();
}

} // namespace game
