#pragma once
// LogCuttingCollision2D: a log that a blade (a body tagged "Blade") saws through: it stops where
// the blade meets it and shrinks in local y by `cutSpeed` a game second while the blade touches,
// and goes once it is down to `minYSize`.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
class RigidBody2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class LogCuttingCollision2D final : public engine::Component, public engine::CollisionListener {
public:
    /// Local y scale lost per game second while cut.
    float cutSpeed = 0.4f;
    /// The local y scale at which the log is gone.
    float minYSize = 0.05f;
    bool isBeingCut = false;
    engine::Ref<engine::RigidBody2D> rb;

    void onFirstPass() override;
    void onFrame() override;
    void onCollisionEnter(const engine::Collision2D& c) override;
    void onCollisionStay(const engine::Collision2D& c) override;
    void onCollisionExit(const engine::Collision2D& c) override;

    static void describe(engine::TypeBuilder<LogCuttingCollision2D>& t);
};

} // namespace game
