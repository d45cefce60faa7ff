/*
 * Binds the vehicle list to the name "vehicles" for reflection.
 */
#include "game/vehicles/VehicleScript.h"

#include "engine/core/Reflect.h"

namespace game {

void VehicleScript::describe(engine::TypeBuilder<VehicleScript>& t) { t.field("vehicles", &VehicleScript::vehicles); }

} // namespace game
