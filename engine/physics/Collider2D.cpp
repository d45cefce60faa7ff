/*
 * Keeps what the concrete colliders have in common and passes changes of it on to the physics
 * system. state_->system decides the path: while it is set, a setter that really changes a value
 * ends in a rebuild of the fixtures; while it is null, the value is just stored. Listener lists
 * and ids are worked out on demand and kept in state_, which is why const methods can fill them.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

namespace {
uint32_t g_nextColliderId = 0;
}

Collider2D::~Collider2D() {
    if (state_->system) state_->system->removeCollider(*this);
}

// Given out on first use, counting from 1, so 0 means none yet.
uint32_t Collider2D::id() const {
    if (state_->id == 0) state_->id = ++g_nextColliderId;
    return state_->id;
}

void Collider2D::onEnabled() {
    if (PhysicsSystem* s = PhysicsSystem::current()) s->addCollider(*this);
}

void Collider2D::onDisabled() {
    if (state_->system) state_->system->removeCollider(*this);
}

// Asks the current system, not state_->system, which is already null once the collider has left
// its world.
void Collider2D::onDestroyed() {
    if (PhysicsSystem* s = PhysicsSystem::current()) s->colliderDestroyed(*this);
}

void Collider2D::shapeChanged() {
    if (state_->system) state_->system->rebuildCollider(*this);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::setFriction(float friction) {
    if (friction == friction_) return;
    friction_ = friction;
    shapeChanged();
}

void Collider2D::setBounciness(float bounciness) {
    if (bounciness == bounciness_) return;
    bounciness_ = bounciness;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    shapeChanged();
}

RigidBody2D* Collider2D::attachedRigidbody() const {
    if (state_->system) return state_->orphaned ? state_->system->nearestBody(*this) : state_->body;
    // Not in a physics world: the body it would move with.
    return gameObject().getComponentInParent<RigidBody2D>();
}

// Runs buildShapes() into a builder that only measures, so it needs no fixtures and works for a
// disabled collider too.
Bounds2D Collider2D::bounds() const {
    ShapeBuilder measure(transform().localToWorld());
    buildShapes(measure);
    if (!measure.measured()) return {transform().position().xy(), {}};
    return Bounds2D::fromMinMax(measure.min(), measure.max());
}

const std::vector<Collider2D::ListenerTarget>& Collider2D::listeners() const {
    State& s = *state_;
    // The list holds while no listener was made or destroyed and the body is the same.
    if (s.listenersGeneration == CollisionListener::generation() && s.listenersBody == s.body) return s.listeners;
    s.listeners.clear();
    auto collect = [&](GameObject& o) {
        for (const auto& c : o.components())
            if (auto* l = componentCast<CollisionListener>(c.get())) s.listeners.push_back({&o, l});
    };
    collect(gameObject());
    // Skipped when the body sits on the same object, or its listeners would be called twice.
    if (s.body && &s.body->gameObject() != &gameObject()) collect(s.body->gameObject());
    s.listenersGeneration = CollisionListener::generation();
    s.listenersBody = s.body;
    return s.listeners;
}

} // namespace engine
