/*
 * Runs a repeating timer from the start of the scene and lets each tick move the bit only while
 * startAction is on.
 */
#include "game/vehicles/tools/JackHammer.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace game {

void JackHammer::onSecondPass() {
    // Written as a negated test so that NaN is refused too, before the division below.
    if (!(actionSpeed > 0)) {
        engine::Log::error("JackHammer on '" + gameObject().path() + "': actionSpeed must be above 0; the bit does not move.");
        return;
    }
    // The interval is worked out once, here: an actionSpeed of 4 gives a stroke every 0.25
    // seconds.
    startTimer([this] { drillMovement(); }, 0, 1.f / actionSpeed);
}

void JackHammer::drillMovement() {
    if (!startAction) return;
    const int k = engine::random().range(0, static_cast<int>(randomPos.size()));
    engine::Vec3 p = transform().localPosition();
    p.y = randomPos[static_cast<size_t>(k)];
    transform().setLocalPosition(p);
}

void JackHammer::describe(engine::TypeBuilder<JackHammer>& t) {
    t.field("actionSpeed", &JackHammer::actionSpeed)
        .field("startAction", &JackHammer::startAction)
        .op("drillMovement", &JackHammer::drillMovement);
}

} // namespace game
