/*
 * Turns the startAction switch into the animator's playback speed every frame, so a change to the
 * switch or to drillSpeed takes effect without further calls.
 */
#include "game/vehicles/tools/DrillBit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace game {

void DrillBit::onSecondPass() { anim = gameObject().getComponent<engine::Animator>(); }

void DrillBit::onFrame() { drillMovement(); }

void DrillBit::drillMovement() {
    if (anim) anim->speed = startAction ? drillSpeed : 0.f;
}

void DrillBit::describe(engine::TypeBuilder<DrillBit>& t) {
    t.field("startAction", &DrillBit::startAction).field("drillSpeed", &DrillBit::drillSpeed);
}

} // namespace game
