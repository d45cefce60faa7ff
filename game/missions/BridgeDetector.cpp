/*
 * Counts the "TrackBridge" colliders in the trigger and reports touched or free to the checker
 * found on the first pass. The count is needed because several colliders can overlap the end at
 * once, and one leaving must not free it.
 */
#include "game/missions/BridgeDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/missions/ParentBridgeChecker.h"

#include <algorithm>

namespace game {

void BridgeDetector::describe(engine::TypeBuilder<BridgeDetector>& t) {
    t.field("bridgeContacts", &BridgeDetector::bridgeContacts);
}

namespace {
bool isBridge(const engine::Collider2D& other) { return other.gameObject().name() == "TrackBridge"; }
} // namespace

void BridgeDetector::onFirstPass() { parent = gameObject().getComponentInParent<ParentBridgeChecker>(); }

void BridgeDetector::onTriggerEnter(engine::Collider2D& other) {
    if (!isBridge(other)) return;
    bridgeContacts += 1;
    if (!parent) return;
    // A collider without a body still marks the end as touched.
    if (engine::RigidBody2D* body = other.attachedRigidbody()) parent->RegisterBridge(*body);
    parent->SetDetectorState(*this, true);
}

void BridgeDetector::onTriggerExit(engine::Collider2D& other) {
    if (!isBridge(other)) return;
    // Going from 2 to 1 reports nothing; going from 1 to 0 frees the end. The clamp keeps an
    // unmatched exit from making the count negative.
    const int before = bridgeContacts;
    bridgeContacts = std::max(0, bridgeContacts - 1);
    if (before <= 1 && parent) parent->SetDetectorState(*this, false);
}

} // namespace game
