#pragma once
// ParentBridgeChecker: the common ancestor of a gap's two BridgeDetectors. When both ends are
// touched at once it locks the bridge that touches them: stopped and made static for the rest of
// the level.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
class RigidBody2D;
} // namespace engine

namespace game {

class BridgeDetector;

class ParentBridgeChecker final : public engine::Component {
public:
    engine::Ref<BridgeDetector> leftDetector;
    engine::Ref<BridgeDetector> rightDetector;
    /// Both ends were touched at once.
    bool isBridgePlacedCorrectly = false;
    bool leftActive = false;
    bool rightActive = false;
    /// The body of the bridge that touched an end last; weak, so a removed bridge is never locked.
    engine::Ref<engine::RigidBody2D> trackBridgeRb;
    /// Final for the level.
    bool bridgeLocked = false;

    void SetDetectorState(BridgeDetector& detector, bool state);
    void RegisterBridge(engine::RigidBody2D& rb);
    void LockBridge();

    static void describe(engine::TypeBuilder<ParentBridgeChecker>& t);
};

} // namespace game
