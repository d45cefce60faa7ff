#pragma once
// Enemy_Sight: on an enemy's child "Sight", whose trigger area is the enemy's field of view.
// `insight` is true while the body object of the active vehicle is inside; the wheels, tools and
// loads of the vehicle do not count. Once the level's end flag is set it sees nothing, and a
// vehicle switch clears it until the new vehicle's body is seen.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Enemy_Sight final : public engine::Component, public engine::CollisionListener {
public:
    bool insight = false;
    /// The body object of the active vehicle; none once the level has ended.
    engine::Ref<engine::GameObject> target;
    /// The target as last seen inside.
    engine::Ref<engine::GameObject> collidingTransform;

    void choosevehicle();
    void EnemyInSight();
    void EnemyOutOfSight();

    void onFrame() override;
    void onTriggerEnter(engine::Collider2D& other) override { seen(other); }
    void onTriggerStay(engine::Collider2D& other) override { seen(other); }
    void onTriggerExit(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<Enemy_Sight>& t);

private:
    void seen(engine::Collider2D& other);
};

} // namespace game
