#pragma once
// fireBall: a fireball that its lava launcher (its parent, named "fireBall", a trigger area)
// throws up again and again: it falls back in, rests `forceDelay` game seconds and is pushed up
// with `force`. It faces up while rising and down while falling. Its own Attack destroys what it
// hits; after its first hit the launcher goes, with the fireball in it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class RigidBody2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class fireBall final : public engine::Component, public engine::CollisionListener {
public:
    /// The fireball's own body, taken at start.
    engine::Ref<engine::RigidBody2D> rb;
    /// Upward launch force, newtons (applied for one physics step).
    float force = 0;
    /// Rest in the launcher before each launch, game seconds.
    float forceDelay = 0.5f;

    void onSecondPass() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<fireBall>& t);

private:
    engine::Routine StaticPauseAndForce();
};

} // namespace game
