/*
 * Shakes the level camera by adding a random step each frame, then restores the position it had at
 * the start. The routine spans many frames and keeps screenshaking set until its loop ends. A zoom
 * on the CameraAction beside it cuts the loop short, but the restoring steps still run.
 */
#include "game/level/screenAction.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "game/level/CameraAction.h"
#include "game/level/GameScript.h"
#include "game/level/Haptic.h"

namespace game {

void screenAction::describe(engine::TypeBuilder<screenAction>& t) {
    t.field("gamecamera", &screenAction::gamecamera).op("explosionShake", &screenAction::explosionShake);
}

void screenAction::explosionShake() { startRoutine(Shake(kExplosionDuration, kExplosionMagnitude)); }

engine::Routine screenAction::Shake(float duration, float magnitude) {
    screenshaking = true;
    const engine::Vec3 start = gamecamera ? gamecamera->transform().position() : engine::Vec3{};
    hapticPulse(platform::HapticKind::RigidImpact);

    auto zooming = [this] {
        const CameraAction* camera = gameObject().getComponent<CameraAction>();
        return camera && camera->cameraSwitchingStatus;
    };
    // Steps add up rather than swing around the start: at 60 frames a second, 0.3 s gives about 18
    // steps of up to 0.05 units on each axis.
    for (float elapsed = 0; elapsed < duration && !zooming();) {
        const float x = engine::random().range(-1.f, 1.f), y = engine::random().range(-1.f, 1.f);
        const GameScript* level = gamecamera ? gamecamera->getComponent<GameScript>() : nullptr;
        if (gamecamera && !(level && level->Paused)) gamecamera->transform().translate({x * magnitude, y * magnitude, 0});
        elapsed += engine::clock().deltaTime();
        co_await engine::nextFrame();
    }
    // There is no wait from here on, so the flag, the position and lastPos change within one
    // frame.
    screenshaking = false;
    if (!gamecamera) co_return;
    gamecamera->transform().setPosition(start);
    // The jump back belongs to the shake too: the background layers must not take it as camera
    // movement, or every explosion would leave them displaced.
    if (auto* camera = gameObject().getComponent<CameraAction>()) camera->lastPos = start.xy();
}

} // namespace game
