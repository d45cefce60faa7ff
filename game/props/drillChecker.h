#pragma once
// drillChecker: the gate of a tunnel rock. Its tunnel bores only while the drill bit is inside
// this trigger area.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class TunnelCrack;

class drillChecker final : public engine::Component, public engine::CollisionListener {
public:
    /// The drill bit's object.
    engine::Ref<engine::GameObject> drill;
    bool drillInside = false;
    /// The tunnel it gates.
    engine::Ref<TunnelCrack> tc;

    void onSecondPass() override;
    void onFrame() override;
    void onTriggerStay(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<drillChecker>& t);
};

} // namespace game
