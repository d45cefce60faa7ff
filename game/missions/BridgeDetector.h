#pragma once
// BridgeDetector: one end detector of a bridge gap. It counts the colliders named "TrackBridge"
// inside its trigger area and tells its ParentBridgeChecker (on its own object or the nearest
// ancestor that has one) when the end is touched and when the last one has left.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class ParentBridgeChecker;

class BridgeDetector final : public engine::Component, public engine::CollisionListener {
public:
    engine::Ref<ParentBridgeChecker> parent;
    /// Colliders named "TrackBridge" inside now.
    int bridgeContacts = 0;

    void onFirstPass() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<BridgeDetector>& t);
};

} // namespace game
