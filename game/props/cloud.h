#pragma once
// cloud: drifts along one axis (no physics body needed) and jumps back to its spawn point when it
// meets one of its sibling detectors.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"
#include "game/props/movingSpeed.h"
#include "game/props/platformTypes.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class cloud final : public engine::Component, public engine::CollisionListener {
public:
    platformTypes platform_type = platformTypes::horizontal;
    engine::Ref<engine::GameObject> SpawnPoint;
    movingSpeed speed = movingSpeed::slow;
    /// World units per physics step.
    float changestep = 0;
    /// The spawn point's world position when the scene started.
    engine::Vec3 initPos{};

    void onSecondPass() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<cloud>& t);
};

} // namespace game
