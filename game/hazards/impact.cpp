/*
 * Judges each collision by its relative speed per axis, breaks the object, then chooses between
 * timed removal and level failure.
 */
#include "game/hazards/impact.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/hazards/HazardContact.h"
#include "game/missions/LevelObjects.h"

#include <cmath>

namespace game {

namespace {

constexpr float kSeaMineRemoval = 2; // game seconds the mine's explosion shows
constexpr const char* kTorpedo = "torpedo";

} // namespace

void impact::describe(engine::TypeBuilder<impact>& t) {
    t.field("impactvelocity", &impact::impactvelocity).op("gameOverSequence", &impact::gameOverSequence);
}

void impact::gameOverSequence() { startLevelFailure(); }

void impact::onCollisionEnter(const engine::Collision2D& collision) {
    const engine::Vec2 v = collision.relativeVelocity;
    // The axes are tested apart: with a limit of 2, a hit of (1.9, 1.9) is about 2.7 in total yet
    // breaks nothing.
    if (!(std::fabs(v.y) > impactvelocity || std::fabs(v.x) > impactvelocity)) return;
    const auto* mark = gameObject().getComponent<LevelObjects>();
    // Settled before breakObject, so the choice below rests on the object as it was when hit.
    const bool seaMine = mark && mark->levelObject == LevelObjects::LevelObject::seaMine;
    breakObject(gameObject());
    if (seaMine && collision.otherObject && collision.otherObject->name() == kTorpedo)
        engine::world().destroy(&gameObject(), kSeaMineRemoval);
    else
        gameOverSequence();
}

} // namespace game
