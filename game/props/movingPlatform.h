#pragma once
// movingPlatform: a body that shuttles along one axis, turning round (after `waitTime` game
// seconds at rest) whenever it meets one of its sibling detectors.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"
#include "game/props/movingSpeed.h"
#include "game/props/platformTypes.h"

namespace engine {
class RigidBody2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class movingPlatform final : public engine::Component, public engine::CollisionListener {
public:
    platformTypes platform_type = platformTypes::horizontal;
    movingSpeed speed = movingSpeed::slow;
    /// Game seconds at rest at each end.
    float waitTime = 1.5f;
    /// World units per physics step; its sign flips at each turn.
    float changestep = 0;
    bool isWaiting = false;
    engine::Ref<engine::RigidBody2D> rb;

    void onSecondPass() override;
    void onPhysicsStep() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void WaitAndReverse();

    static void describe(engine::TypeBuilder<movingPlatform>& t);

private:
    engine::Routine waitAndReverse();
};

} // namespace game
