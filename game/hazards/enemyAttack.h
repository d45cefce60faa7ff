#pragma once
// enemyAttack: an enemy's attack area. It destroys the active vehicle once its body object (not a
// wheel or a tool) stays inside, shows `explosionOnHit` there and pauses its enemy. The shown
// explosion is its once-guard; after the level's end flag is set it aims at nothing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class enemyAttack final : public engine::Component, public engine::CollisionListener {
public:
    /// The active vehicle's body object, chosen every frame.
    engine::Ref<engine::GameObject> target;
    /// Shown at the hit; while it is active the area does nothing.
    engine::Ref<engine::GameObject> explosionOnHit;

    void choosevehicle();

    void onFrame() override;
    void onTriggerStay(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<enemyAttack>& t);
};

} // namespace game
