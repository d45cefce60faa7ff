#pragma once
// LevelLookup: how the level's small components reach the level controller and the vehicle
// controller — by object name at the moment of use (kept while the world's find could not
// answer differently, CachedFind.h).
//
//   levelController()     the GameScript on "Main Camera", or null
//   vehicleController()   the VehicleControl on "GameController", or null
//   activeVehicleParam()  the active vehicle's record, or null
//   activeVehicleIsSubmarine()  the active vehicle runs under water
//   aimAt(ref, object)    points a handle at an object taken afresh every frame

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class GameScript;
class VehicleControl;
class VehicleParam;

GameScript* levelController();
VehicleControl* vehicleController();
VehicleParam* activeVehicleParam();
bool activeVehicleIsSubmarine();

/// Copying a handle costs a shared count: the copy is made only when the object is another.
inline void aimAt(engine::Ref<engine::GameObject>& ref, engine::GameObject* object) {
    if (ref.get() != object) ref = object;
}

} // namespace game
