#include "game/missions/ParentBridgeChecker.h"

#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/missions/BridgeDetector.h"

namespace game {

void ParentBridgeChecker::describe(engine::TypeBuilder<ParentBridgeChecker>& t) {
    t.field("leftDetector", &ParentBridgeChecker::leftDetector)
        .field("rightDetector", &ParentBridgeChecker::rightDetector)
        .field("isBridgePlacedCorrectly", &ParentBridgeChecker::isBridgePlacedCorrectly)
        .field("leftActive", &ParentBridgeChecker::leftActive)
        .field("rightActive", &ParentBridgeChecker::rightActive)
        .field("bridgeLocked", &ParentBridgeChecker::bridgeLocked);
}

// The lock must act on the bridge lying across the gap now, not on whatever first brushed an end
// earlier in the level (a bridge dropped and replaced, or removed).
void ParentBridgeChecker::RegisterBridge(engine::RigidBody2D& rb) { trackBridgeRb = rb; }

void ParentBridgeChecker::SetDetectorState(BridgeDetector& detector, bool state) {
    if (bridgeLocked) return;
    if (leftDetector == &detector) leftActive = state;
    else if (rightDetector == &detector) rightActive = state;
    if (leftActive && rightActive) {
        isBridgePlacedCorrectly = true;
        LockBridge();
    }
}

void ParentBridgeChecker::LockBridge() {
    engine::RigidBody2D* body = trackBridgeRb.get();
    if (!body) return; // tried again at the next state change
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    body->setBodyType(engine::BodyType2D::Static);
    bridgeLocked = true;
}

} // namespace game
