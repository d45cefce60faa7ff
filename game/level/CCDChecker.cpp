/*
 * Goes through the world's 2D bodies once in onSecondPass and logs those whose mode is not
 * Discrete. A body created or switched to another mode later is not reported.
 */
#include "game/level/CCDChecker.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"

#include <string>

namespace game {

void CCDChecker::describe(engine::TypeBuilder<CCDChecker>&) {}

void CCDChecker::onSecondPass() {
    for (const engine::RigidBody2D* body : engine::world().findObjectsOfType<engine::RigidBody2D>())
        if (body->collisionDetectionMode() != engine::CollisionDetectionMode2D::Discrete)
            engine::Log::info("CCD Enabled On: " + body->gameObject().name() + "  Mode: " + body->collisionDetectionModeName());
}

} // namespace game
