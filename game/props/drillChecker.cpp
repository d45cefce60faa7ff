/*
 * Keeps a flag for whether one particular object is in the trigger and copies it to the enabled
 * state of tc every frame; onTriggerStay raises the flag and onTriggerExit clears it.
 */
#include "game/props/drillChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/props/TunnelCrack.h"

namespace game {

void drillChecker::describe(engine::TypeBuilder<drillChecker>& t) {
    t.field("drill", &drillChecker::drill).field("tc", &drillChecker::tc);
}

void drillChecker::onSecondPass() {
    if (!drill || !tc)
        engine::Log::error("drillChecker on '" + gameObject().path() + "': " + (drill ? "tc" : "drill") +
                           " is not set; the tunnel never opens.");
}

void drillChecker::onFrame() {
    if (tc) tc->setEnabled(drillInside);
}

void drillChecker::onTriggerStay(engine::Collider2D& other) {
    // The object is compared by address, so another one with the same name does not count.
    if (drill && &other.gameObject() == drill.get()) drillInside = true;
}

void drillChecker::onTriggerExit(engine::Collider2D& other) {
    if (drill && &other.gameObject() == drill.get()) drillInside = false;
}

} // namespace game
