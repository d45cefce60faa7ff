/*
 * Registers a joint component with the current PhysicsSystem while it is enabled, and has setters
 * store a value and then remake the Box2D joint, since bodies, anchors and the collide flag are
 * fixed at its creation.
 */
#include "engine/physics/Joint2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"

#include <cmath>

namespace engine {

Joint2D::~Joint2D() {
    if (state_->system) state_->system->removeJoint(*this);
}

void Joint2D::onEnabled() {
    if (PhysicsSystem* s = PhysicsSystem::current()) s->addJoint(*this);
}

void Joint2D::onDisabled() {
    if (state_->system) state_->system->removeJoint(*this);
}

void Joint2D::remake() {
    if (state_->system) state_->system->remakeJoint(*this);
}

void Joint2D::reportNotFinite(const char* what) const {
    Log::error(type().name() + " on '" + gameObject().path() + "': " + what + " is not a finite number; ignored.");
}

void Joint2D::setConnectedBody(RigidBody2D* body) {
    connectedBody_ = body;
    // Passing null here resets the flag, so the joint ties to the world; a destroyed body leaves
    // it set, and the joint stays off.
    state_->hadConnectedBody = body != nullptr;
    remake();
}

void Joint2D::setEnableCollision(bool enable) {
    if (enable == enableCollision_) return;
    enableCollision_ = enable;
    remake();
}

void Joint2D::setAnchor(Vec2 anchor) {
    if (!finite("anchor", {anchor.x, anchor.y})) return;
    anchor_ = anchor;
    remake();
}

void Joint2D::setConnectedAnchor(Vec2 anchor) {
    if (!finite("connected anchor", {anchor.x, anchor.y})) return;
    // With auto-configure on, making the joint overwrites this value.
    connectedAnchor_ = anchor;
    remake();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    if (on == autoConfigure_) return;
    autoConfigure_ = on;
    remake();
}

} // namespace engine
