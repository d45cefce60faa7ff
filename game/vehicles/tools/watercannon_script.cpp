/*
 * Sprays from the object's own emitter and adds separate drop objects on a timer. Both follow
 * emmission: onFrame sets the emitter's rate from it, while the timer runs from the start and
 * createdrop ignores its ticks when the switch is off.
 */
#include "game/vehicles/tools/watercannon_script.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void watercannon_script::onSecondPass() {
    // Checked once, so a missing template is logged a single time and not at every tick of the
    // timer.
    dropMissing_ = !engine::TemplateRef{kDropTemplate}.exists(engine::world());
    if (dropMissing_)
        engine::Log::error("watercannon_script on '" + gameObject().path() + "': there is no template \"" + kDropTemplate +
                           "\"; the cannon sprays without drops.");
    startTimer([this] { createdrop(); }, 0, kDropInterval);
}

void watercannon_script::onFrame() {
    auto* emitter = gameObject().getComponent<engine::ParticleSystem>();
    if (!emitter) return;
    emitter->sortingOrder = kSprayOrder;
    emitter->rateOverTime = emmission ? kSprayRate : 0.f;
}

// A drop whose emitter runs 1 second with particles living up to 2 is removed after 3, so about
// thirty exist at once during a steady spray.
void watercannon_script::createdrop() {
    if (!emmission || dropMissing_) return;
    engine::GameObject* drop = engine::world().instantiate(kDropTemplate);
    if (!drop) return;
    drop->setParent(&gameObject(), true);
    // Set after parenting, so that zero means the cannon's own origin.
    drop->transform().setLocalPosition({0, 0, 0});
    // Ten a second for as long as the cannon sprays: each goes once its last particle could be gone.
    if (const auto* emitter = drop->getComponent<engine::ParticleSystem>(); emitter && !emitter->looping)
        engine::world().destroy(drop, emitter->duration + emitter->startLifetime.max);
}

void watercannon_script::describe(engine::TypeBuilder<watercannon_script>& t) {
    t.field("emmission", &watercannon_script::emmission)
        .field("Waterdroplet", &watercannon_script::Waterdroplet)
        .op("createdrop", &watercannon_script::createdrop);
}

} // namespace game
