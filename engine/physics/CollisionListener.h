#pragma once
// CollisionListener: mix into a component to hear about its object's contacts and triggers.
//
//   struct Crusher : engine::Component, engine::CollisionListener {
//       void onCollisionEnter(const engine::Collision2D& c) override { ... }
//   };
//
// Calls come after each physics step, never from inside Box2D, in the order: every enter of the
// step, then every stay, then every exit. A listener hears the contacts of colliders on its own
// object, and of colliders on child objects that move with a rigid body on its object. Only
// listeners on active objects are called (a disabled component still hears, as sensors do), and
// none on an object marked for destruction, even while it lasts to the end of the frame.
// Inside a call the world may be changed freely: objects destroyed, colliders, joints and bodies
// added, removed or changed; what that causes is reported after the next step.

#include "engine/physics/Collision2D.h"

#include <cstdint>

namespace engine {

class Collider2D;

class CollisionListener {
public:
    CollisionListener() { ++generation_; }
    CollisionListener(const CollisionListener&) { ++generation_; }
    CollisionListener& operator=(const CollisionListener&) = default;
    virtual ~CollisionListener() { ++generation_; }

    virtual void onCollisionEnter(const Collision2D& /*collision*/) {}
    /// Every physics step while the pair touches, from the step after the enter.
    virtual void onCollisionStay(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit(const Collision2D& /*collision*/) {}
    /// `other` is the collider inside (or around) the trigger; one of the two is a trigger.
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerStay(Collider2D& /*other*/) {}
    /// When the other collider is destroyed while inside, called as it goes (it is still whole).
    virtual void onTriggerExit(Collider2D& /*other*/) {}

    /// Changes whenever any listener is made or goes, so cached listener lists know to refresh.
    static uint64_t generation() { return generation_; }

private:
    static inline uint64_t generation_ = 1;
};

} // namespace engine
