/*
 * Compares the active vehicle with this part's root object every frame and switches the part's
 * collider to match.
 */
#include "game/vehicles/submarineHead.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/vehicles/VehicleControl.h"

namespace game {

void submarineHead::onFrame() {
    auto* collider = gameObject().getComponent<engine::Collider2D>();
    engine::GameObject* controller = engine::world().find("GameController");
    auto* control = controller ? controller->getComponent<VehicleControl>() : nullptr;
    // Without a controller to ask, the collider keeps its current state.
    if (!collider || !control) return;
    const bool active = control->activeVehicle() == &gameObject().root();
    if (collider->enabled() != active) collider->setEnabled(active);
}

} // namespace game
