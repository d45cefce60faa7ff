/*
 * Forwards each call to the current PhysicsSystem, looked up afresh so that a change of engine is
 * followed. Without a system, queries return an empty result, getters fall back to a default
 * PhysicsSettings, and the setters and ignoreCollision do nothing. No state is kept here.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

std::optional<RaycastHit2D> Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    // Null when no Engine exists, hence the test before use.
    PhysicsSystem* s = PhysicsSystem::current();
    return s ? s->raycast(origin, direction, distance, layerMask) : std::nullopt;
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    PhysicsSystem* s = PhysicsSystem::current();
    return s ? s->raycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

std::optional<RaycastHit2D> Physics2D::linecast(Vec2 from, Vec2 to, uint32_t layerMask) {
    PhysicsSystem* s = PhysicsSystem::current();
    return s ? s->linecast(from, to, layerMask) : std::nullopt;
}

Collider2D* Physics2D::overlapPoint(Vec2 point, uint32_t layerMask) {
    PhysicsSystem* s = PhysicsSystem::current();
    return s ? s->overlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::overlapArea(Vec2 a, Vec2 b, uint32_t layerMask) {
    PhysicsSystem* s = PhysicsSystem::current();
    return s ? s->overlapArea(a, b, layerMask) : std::vector<Collider2D*>{};
}

void Physics2D::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // The system records the pair in both colliders, so a call made without one leaves nothing to
    // apply later.
    if (PhysicsSystem* s = PhysicsSystem::current()) s->ignoreCollision(a, b, ignore);
}

Vec2 Physics2D::gravity() {
    PhysicsSystem* s = PhysicsSystem::current();
    // The fallback is the built-in (0, -9.81), not the project's own gravity, which is read when a
    // PhysicsSystem is made.
    return s ? s->settings().gravity : PhysicsSettings{}.gravity;
}

void Physics2D::setGravity(Vec2 gravity) {
    if (PhysicsSystem* s = PhysicsSystem::current()) s->setGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
    PhysicsSystem* s = PhysicsSystem::current();
    return s ? s->settings().queriesHitTriggers : PhysicsSettings{}.queriesHitTriggers;
}

void Physics2D::setQueriesHitTriggers(bool hit) {
    if (PhysicsSystem* s = PhysicsSystem::current()) s->setQueriesHitTriggers(hit);
}

} // namespace engine
