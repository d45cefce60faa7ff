/*
 * Shrinks a rock while a grinder touches it and destroys it once it is small enough. The collision
 * callbacks set the grinding state, the x freeze and the smoke or dust; onFrame does the shrinking
 * through updateRockSize and then tests the size. Progress builds up in sizeLerp, so a rock left
 * half ground goes on from there at the next contact. onSecondPass has to record startSize before
 * any shrinking.
 */
#include "game/props/stoneCrusher_Rock.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Animator.h"
#include "game/props/DustPuff.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

enum class Grinder { None, Drill, Drum };

// Grinders are known by exact object name; anything else, or a contact without an object, is None
// and gets ignored.
Grinder grinderOf(const engine::Collision2D& c) {
    if (!c.otherObject) return Grinder::None;
    const std::string& n = c.otherObject->name();
    return n == "Drill" ? Grinder::Drill : n == "RoadRollerDrum" ? Grinder::Drum : Grinder::None;
}

// The crusher's detector switches off the smoke under its drill, so the rock takes that one when
// the drill carries it, and the one beside the drill otherwise.
engine::GameObject* smokeHolderOf(const engine::GameObject& drill) {
    if (engine::GameObject* own = drill.find("SmokeHolder")) return own;
    const engine::GameObject* vehiclePart = drill.parent();
    return vehiclePart ? vehiclePart->find("SmokeHolder") : nullptr;
}

} // namespace

void stoneCrusher_Rock::describe(engine::TypeBuilder<stoneCrusher_Rock>& t) {
    t.field("timeDuration", &stoneCrusher_Rock::timeDuration)
        .field("smallSmoke", &stoneCrusher_Rock::smallSmoke)
        .op("updateRockSize", &stoneCrusher_Rock::updateRockSize);
}

void stoneCrusher_Rock::onSecondPass() {
    startSize = transform().localScale().x;
    endSize = 0;
}

// The animator plays the crushing; the grinding flag mirrors it so a rock drawn without one still
// shrinks.
void stoneCrusher_Rock::setGrinding(bool on) {
    *grinding_ = on;
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->setEnabled(on);
}

void stoneCrusher_Rock::onCollisionEnter(const engine::Collision2D& c) {
    const Grinder g = grinderOf(c);
    if (g == Grinder::None) return;
    setGrinding(true);
    // While the drum touches it, the rock cannot slide along x; onCollisionExit lifts the freeze.
    if (g == Grinder::Drum)
        if (auto* rb = gameObject().getComponent<engine::RigidBody2D>()) rb->addConstraints(engine::BodyConstraints2D::FreezePositionX);
}

void stoneCrusher_Rock::onCollisionStay(const engine::Collision2D& c) {
    const Grinder g = grinderOf(c);
    if (g == Grinder::Drill) {
        // Repeated at each report, so grinding resumes if another grinder's exit has just cleared
        // the flag.
        setGrinding(true);
        if (engine::GameObject* smoke = smokeHolderOf(*c.otherObject)) {
            smoke->setActive(true);
            // Kept so that onFrame can switch this smoke off when the rock goes.
            smokeHolderObj = engine::Ref<engine::GameObject>(smoke);
        }
    } else if (g == Grinder::Drum) {
        spawnDustPuff(smallSmoke, c, gameObject(), &gameObject());
    }
}

void stoneCrusher_Rock::onCollisionExit(const engine::Collision2D& c) {
    const Grinder g = grinderOf(c);
    if (g == Grinder::None) return;
    setGrinding(false);
    if (g == Grinder::Drum)
        if (auto* rb = gameObject().getComponent<engine::RigidBody2D>()) rb->removeConstraints(engine::BodyConstraints2D::FreezePositionX);
}

void stoneCrusher_Rock::onFrame() {
    if (*grinding_) updateRockSize();
    // fabs lets a rock mirrored by a negative x scale shrink to the same threshold instead of
    // vanishing at once.
    if (std::fabs(transform().localScale().x) > kGoneScale) return;
    if (smokeHolderObj) smokeHolderObj->setActive(false);
    gameObject().world().destroy(&gameObject());
}

void stoneCrusher_Rock::updateRockSize() {
    // With startSize 2 and timeDuration 4, one second of grinding brings sizeLerp from 0 to 0.25
    // and the size to 1.5. A duration of 0 or less finishes in one call.
    if (timeDuration > 0) sizeLerp += engine::clock().deltaTime() / timeDuration;
    else sizeLerp = 1;
    // The clamp keeps an overshoot in the last frame from carrying the size past endSize.
    sizeRock = startSize + (endSize - startSize) * std::clamp(sizeLerp, 0.f, 1.f);
    transform().setLocalScale({sizeRock, sizeRock, 0});
}

} // namespace game
