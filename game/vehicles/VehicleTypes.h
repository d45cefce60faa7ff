#pragma once
// VehicleTypes: the vehicle components a scene file may name.

namespace game {

void registerVehicleTypes();

} // namespace game
