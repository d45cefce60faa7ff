/*
 * Turns a hit count into a wrecked vehicle and a failed level. Every frame the count is compared
 * with the health record on the vehicle root; at the limit the level is marked as ended and a
 * routine switches the explosion objects on in turn, then cuts the propulsion and breaks the
 * joints. A second routine starts when the holder has run out of children and opens the failed
 * window. Two latches keep the frame check from starting either routine twice.
 */
#include "game/vehicles/explosionMaster.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/vehicles/VehicleHealth.h"
#include "game/vehicles/VehicleParam.h"
#include "game/vehicles/helicopterScript.h"
#include "game/vehicles/tools/cement_mixer_script.h"

#include <cstddef>

namespace game {

VehicleHealth* explosionMaster::health() const { return health_.get(&gameObject().root()); }

void explosionMaster::onSecondPass() {
    // Only a report. Without the record onFrame never starts the sequence, while
    // startExplosionRoutine would still go straight to the break-apart.
    if (!health())
        engine::Log::error("explosionMaster on '" + gameObject().path() +
                           "': its vehicle root has no VehicleHealth; the vehicle cannot be destroyed.");
}

void explosionMaster::onFrame() {
    const VehicleHealth* record = health();
    // The test is "at least" because several hits can land between two frames: with allowedHits 3,
    // a count that goes from 2 to 4 still sets off the sequence.
    if (record && actualExplosionCount >= record->allowedHits && !explosionStarted) {
        if (GameScript* level = levelController()) level->missionEnd = true;
        explosionStarted = true;
        startRoutine(explosionSequence());
    }
    // Empty before any explosion means a holder authored without explosions, not a vehicle that
    // has blown up: that must not fail the level.
    if (explosionStarted && gameObject().childCount() == 0 && !gameOverTriggered) {
        gameOverTriggered = true;
        startRoutine(gameOverSequence());
    }
}

// Leaves explosionStarted and missionEnd alone, so an emptied holder does not lead to the failed
// window by this path unless the hit count reaches its limit as well.
void explosionMaster::startExplosionRoutine() { startRoutine(explosionSequence()); }

engine::Routine explosionMaster::explosionSequence() {
    // The record is read again at every step: the scene may change it while the sequence waits.
    for (int i = 0;; ++i) {
        const VehicleHealth* record = health();
        if (!record || i >= record->explosionsCount) break;
        const size_t at = static_cast<size_t>(i);
        // explosionsCount may be larger than either list: a missing object is skipped but its turn
        // still counts, and a missing delay is taken as 0.
        if (at < record->ExplosionsObj.size() && record->ExplosionsObj[at]) record->ExplosionsObj[at]->setActive(true);
        // Waits lie between explosions, not after the last: with explosionsCount 3 the sequence
        // pauses after objects 0 and 1, and the break-apart follows object 2 at once.
        if (i < record->explosionsCount - 1)
            co_await engine::realSeconds(at < record->ExplosionsDelay.size() ? record->ExplosionsDelay[at] : 0.f);
    }
    engine::GameObject& root = gameObject().root();
    stopPropulsion(root);
    accessJoint(root);
}

void explosionMaster::stopPropulsion(engine::GameObject& root) {
    const VehicleParam* param = root.getComponent<VehicleParam>();
    if (!param) return;
    switch (param->vehiclePropulsionType) {
    case VehicleParam::VehiclePropulsionType::withRotor: {
        if (auto* heli = root.getComponent<helicopterScript>()) heli->helicopterDestroyed = true;
        engine::GameObject* body = root.find("Body");
        if (!body) return;
        auto* bodyRb = body->getComponent<engine::RigidBody2D>();
        // The body loses its constraints before the rotor is looked at, so it is freed even when
        // there is no rotor animation to remove.
        if (bodyRb) bodyRb->setConstraints(engine::BodyConstraints2D::None);
        engine::GameObject* rotor = body->find("MainRotor");
        engine::Animator* spin = rotor ? rotor->getComponent<engine::Animator>() : nullptr;
        if (!spin) return; // a rotor without its animation stays up with the body's own gravity
        engine::world().destroy(spin);
        if (bodyRb) bodyRb->setGravityScale(1);
        if (auto* rotorRb = rotor->getComponent<engine::RigidBody2D>()) rotorRb->setGravityScale(1);
        return;
    }
    case VehicleParam::VehiclePropulsionType::withWheels:
        // Only wheels with a child "trainWheelIndicator" lose their collider; the others keep
        // theirs.
        for (const auto& wheel : param->WheelsObj)
            if (wheel && wheel->find("trainWheelIndicator"))
                engine::world().destroy(wheel->getComponent<engine::CircleCollider2D>());
        return;
    default: return;
    }
}

// Goes through the tree below node, depth first. Joints on node itself are not touched, so a call
// with the vehicle root covers its descendants only.
void explosionMaster::accessJoint(engine::GameObject& node) {
    for (size_t i = 0; i < node.childCount(); ++i) {
        engine::GameObject& child = *node.child(i);
        if (child.getComponent<engine::LineRenderer>()) engine::world().destroy(&child);
        if (auto* nozzle = child.getComponent<cement_mixer_script>()) nozzle->pour = false;
        for (engine::Joint2D* joint : child.getComponents<engine::Joint2D>()) {
            // The connected body has to be read before the joint is destroyed, since the joint is
            // what leads to it. A joint without one is still removed, but throws nothing.
            engine::RigidBody2D* thrown = joint->connectedBody();
            engine::world().destroy(joint);
            if (!thrown) continue;
            const float x = engine::random().range(-kThrowX, kThrowX);
            const float y = engine::random().range(kThrowYMin, kThrowYMax);
            // Replaces the part's velocity instead of adding to it, so a part held by two joints
            // is not thrown twice as hard: the later draw counts. As y is drawn from 9 to 12, the
            // launch is upward whatever x turns out to be.
            thrown->setVelocity({x, y});
        }
        if (child.childCount() > 0) accessJoint(child);
    }
}

engine::Routine explosionMaster::gameOverSequence() {
    co_await engine::realSeconds(kFailedWindowDelay);
    // The level script is looked up after the wait, so no pointer to it is held across the pause.
    if (GameScript* level = levelController()) level->createFailedWindow();
}

void explosionMaster::describe(engine::TypeBuilder<explosionMaster>& t) {
    t.field("actualExplosionCount", &explosionMaster::actualExplosionCount)
        .field("explosionStarted", &explosionMaster::explosionStarted)
        .field("gameOverTriggered", &explosionMaster::gameOverTriggered)
        .op("startExplosionRoutine", &explosionMaster::startExplosionRoutine);
}

} // namespace game
