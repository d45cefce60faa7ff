/*
 * Keeps a particle emitter's rate in step with the pour switch, and gives a haptic pulse on
 * request while it pours.
 */
#include "game/vehicles/tools/cement_mixer_script.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/Haptic.h"

namespace game {

void cement_mixer_script::onFrame() {
    auto* emitter = gameObject().getComponent<engine::ParticleSystem>();
    if (!emitter) return;
    // The current rate serves as the state: it is written only when it has to change between 0 and
    // kPourRate.
    if (pour && emitter->rateOverTime == 0) emitter->rateOverTime = kPourRate;
    else if (!pour && emitter->rateOverTime == kPourRate) emitter->rateOverTime = 0;
}

void cement_mixer_script::PourVibration() {
    const auto* emitter = gameObject().getComponent<engine::ParticleSystem>();
    // Tests the emitter's own rate as well, so an emitter still at 0 gives no pulse until onFrame
    // has raised it.
    if (pour && emitter && emitter->rateOverTime >= 100) hapticPulse(platform::HapticKind::LightImpact);
}

void cement_mixer_script::describe(engine::TypeBuilder<cement_mixer_script>& t) {
    t.field("pour", &cement_mixer_script::pour).op("PourVibration", &cement_mixer_script::PourVibration);
}

} // namespace game
