// The level controller's hand-offs to the intro and the camera: the intro skip and the camera
// zoom after a vehicle switch.

#include "game/level/GameScript.h"

#include "engine/Engine.h"
#include "game/level/CameraAction.h"
#include "game/level/cinema_effect.h"

namespace game {

void GameScript::StopCinemaEffect() {
    cinemaEffectCancelled = true;
    cinema_effect::SetTapCatcherActive(*this, false);
}

void GameScript::StartVehicleCameraZoom() { startRoutine(VehicleCameraZoom()); }

// The switch reaches the camera a frame late, once the new vehicle is in place.
engine::Routine GameScript::VehicleCameraZoom() {
    co_await engine::seconds(0);
    if (!GameController) co_return;
    if (auto* camera = GameController->getComponent<CameraAction>()) camera->StartCameraZoom();
}

} // namespace game
