#include "game/props/ToolLookup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRef.h"
#include "game/level/LevelLookup.h"
#include "game/vehicles/VehicleControl.h"

namespace game {

bool isActiveVehiclePart(const engine::GameObject& part) {
    const VehicleControl* control = vehicleController();
    const engine::GameObject* active = control ? control->activeVehicle() : nullptr;
    return active && &const_cast<engine::GameObject&>(part).root() == active;
}

void checkPuffTemplate(engine::TemplateRef& puff, const char* component, const engine::GameObject& owner) {
    if (!puff || puff.exists(engine::world())) return;
    engine::Log::error(std::string(component) + " on '" + owner.path() + "': smallSmoke names the template \"" + puff.name +
                       "\", which does not exist; it makes no dust.");
    puff.name.clear();
}

} // namespace game
