/*
 * Runs three bursts from one routine, which spends its time in real-time waits and calls burst()
 * after each. burst() decides at that moment whether to activate its object and pulse. Hiding
 * works on the objects alone and leaves the routine running.
 */
#include "game/uianim/Confetti.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "game/level/GameScript.h"
#include "game/level/Haptic.h"

namespace game {

void Confetti::describe(engine::TypeBuilder<Confetti>& t) {
    t.field("confetti1", &Confetti::confetti1_)
        .field("confetti2", &Confetti::confetti2_)
        .field("confetti3", &Confetti::confetti3_)
        .field("startTime", &Confetti::startTime)
        .field("waitTimeConfettii1", &Confetti::waitTimeConfettii1)
        .field("waitTimeConfettii2", &Confetti::waitTimeConfettii2)
        .op("ShowConfetti", &Confetti::ShowConfetti)
        .op("HideConfetti", &Confetti::HideConfetti);
}

void Confetti::ShowConfetti() { startRoutine(ConfettiBlast()); }

void Confetti::HideConfetti() {
    for (engine::Ref<engine::GameObject>* confetti : {&confetti1_, &confetti2_, &confetti3_})
        if (*confetti) (*confetti)->setActive(false);
}

// The waits add up: with 0.5, 0.3 and 0.4 seconds the bursts come at 0.5, 0.8 and 1.2.
engine::Routine Confetti::ConfettiBlast() {
    co_await engine::realSeconds(startTime);
    burst(confetti1_);
    co_await engine::realSeconds(waitTimeConfettii1);
    burst(confetti2_);
    co_await engine::realSeconds(waitTimeConfettii2);
    burst(confetti3_);
}

void Confetti::burst(engine::Ref<engine::GameObject>& confetti) {
    // Looked up again for each burst, because the waits leave time for the scene to change.
    engine::GameObject* camera = engine::world().find("Main Camera");
    GameScript* level = camera ? camera->getComponent<GameScript>() : nullptr;
    // Tested before the reference, so a burst dropped by a scene switch logs nothing.
    if (level && level->startingNewScene) return;
    if (!confetti) return missing_(*this, "confetti1, confetti2 or confetti3");
    confetti->setActive(true);
    hapticPulse(platform::HapticKind::LightImpact);
}

} // namespace game
