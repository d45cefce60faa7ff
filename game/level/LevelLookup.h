#pragma once
// LevelLookup: how the level's small components reach the level controller and the vehicle
// controller — by object name at the moment of use, never cached across frames.
//
//   levelController()     the GameScript on "Main Camera", or null
//   vehicleController()   the VehicleControl on "GameController", or null
//   activeVehicleParam()  the active vehicle's record, or null
//   activeVehicleIsSubmarine()  the active vehicle runs under water

namespace game {

class GameScript;
class VehicleControl;
class VehicleParam;

GameScript* levelController();
VehicleControl* vehicleController();
VehicleParam* activeVehicleParam();
bool activeVehicleIsSubmarine();

} // namespace game
