/*
 * Blade contacts switch isBeingCut, and onFrame shrinks the log while it is set, so the cutting
 * speed follows frame time and not the number of contact reports.
 */
#include "game/props/LogCuttingCollision2D.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

namespace {
bool isBlade(const engine::Collision2D& c) { return c.otherObject && c.otherObject->tag() == "Blade"; }
} // namespace

void LogCuttingCollision2D::describe(engine::TypeBuilder<LogCuttingCollision2D>& t) {
    t.field("cutSpeed", &LogCuttingCollision2D::cutSpeed)
        .field("minYSize", &LogCuttingCollision2D::minYSize)
        .field("isBeingCut", &LogCuttingCollision2D::isBeingCut);
}

void LogCuttingCollision2D::onFirstPass() { rb = gameObject().getComponent<engine::RigidBody2D>(); }

void LogCuttingCollision2D::onCollisionEnter(const engine::Collision2D& c) {
    if (!isBlade(c)) return;
    isBeingCut = true;
    // The velocity is zeroed once per contact, not held there. A log without a body is still cut.
    if (rb) rb->setVelocity({0, 0});
}

void LogCuttingCollision2D::onCollisionStay(const engine::Collision2D& c) {
    // If two blades touch, the exit of one clears the flag and the other's next stay report
    // restores it.
    if (isBlade(c)) isBeingCut = true;
}

void LogCuttingCollision2D::onCollisionExit(const engine::Collision2D& c) {
    if (isBlade(c)) isBeingCut = false;
}

void LogCuttingCollision2D::onFrame() {
    if (!isBeingCut) return;
    engine::Vec3 scale = transform().localScale();
    // With the defaults, a scale of 1 reaches 0.05 after 0.95 / 0.4 = 2.375 seconds.
    const float y = scale.y - cutSpeed * engine::clock().deltaTime();
    if (y <= minYSize) {
        engine::world().destroy(&gameObject());
        return;
    }
    scale.y = y;
    transform().setLocalScale(scale);
}

} // namespace game
