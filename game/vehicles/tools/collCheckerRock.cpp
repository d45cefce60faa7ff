/*
 * Brakes a vehicle while its running drill is in a wall, and paces the impact effects. The trigger
 * callbacks set the wheel speed and the createSmoke flag, onFrame clears the flag when the drill
 * stops, and a timer started with the scene reads it on every tick.
 */
#include "game/vehicles/tools/collCheckerRock.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/Haptic.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/tools/DrillBit.h"

namespace game {

namespace {

bool isWall(const engine::Collider2D& c) { return c.gameObject().tag() == collCheckerRock::kWallTag; }

} // namespace

void collCheckerRock::onSecondPass() {
    if (!drill || !vehPar)
        engine::Log::error("collCheckerRock on '" + gameObject().path() + "': " + (drill ? "vehPar" : "drill") +
                           " is not set; the stone-wall brake never acts.");
    // Kept as the base for both braking and restoring, so it must be read before the first brake.
    if (vehPar) initSpeed = vehPar->wheelsSpeed;
    startTimer([this] { CreateImpactSmoke(); }, 0, kSmokeInterval);
}

void collCheckerRock::onFrame() {
    // Clears only the effects; the wheel speed is left to onTriggerExit.
    if (!drill || !drill->startAction) createSmoke = false;
}

void collCheckerRock::onTriggerStay(engine::Collider2D& other) {
    if (!isWall(other) || !drill || !drill->startAction) return;
    createSmoke = true;
    // Divides the stored speed, not the current one, so repeated calls do not compound: from 500
    // it is 100 every time.
    if (vehPar) vehPar->wheelsSpeed = initSpeed / kWallSpeedDivisor;
}

void collCheckerRock::onTriggerExit(engine::Collider2D& other) {
    if (!isWall(other)) return;
    createSmoke = false;
    if (vehPar) vehPar->wheelsSpeed = initSpeed;
}

void collCheckerRock::CreateImpactSmoke() {
    if (!smallSmoke || !createSmoke) return;
    hapticPulse(platform::HapticKind::RigidImpact);
    // A soundStatus of 0 means sound is on; the pulse and the puff do not depend on it.
    if (engine::prefs().getInt("soundStatus") == 0)
        if (auto* knock = gameObject().getComponent<engine::AudioSource>()) knock->play();
    if (auto* puff = gameObject().getComponent<engine::ParticleSystem>()) puff->play();
}

void collCheckerRock::describe(engine::TypeBuilder<collCheckerRock>& t) {
    t.field("smallSmoke", &collCheckerRock::smallSmoke)
        .field("drill", &collCheckerRock::drill)
        .field("vehPar", &collCheckerRock::vehPar)
        .op("CreateImpactSmoke", &collCheckerRock::CreateImpactSmoke);
}

} // namespace game
