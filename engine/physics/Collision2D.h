#pragma once
// Collision2D: what a collision callback is told about one touching pair, from the receiving
// side's point of view.

#include "engine/core/Math.h"

#include <array>

namespace engine {

class Collider2D;
class GameObject;
class RigidBody2D;

struct Collision2D {
    static constexpr int kMaxPoints = 8;

    /// The receiving side's collider; null in an exit when it has been destroyed.
    Collider2D* collider = nullptr;
    /// The collider it touches; null in an exit when that collider has been destroyed.
    Collider2D* otherCollider = nullptr;
    /// The rigid body the other collider moves with; null for a static collider.
    RigidBody2D* otherRigidbody = nullptr;
    /// The touching body's object: the other rigid body's object, else the other collider's
    /// (in an exit after the other collider was destroyed: as it was, while that object lives).
    GameObject* otherObject = nullptr;
    /// Velocity of the other side minus this side's at the contact, world units per second
    /// (at the first contact in an enter, before the bodies bounce off each other).
    Vec2 relativeVelocity;
    /// Contact points, world units; none in an exit (or between triggers).
    std::array<Vec2, kMaxPoints> points{};
    /// How many of `points` are set.
    int pointCount = 0;

    int contactCount() const { return pointCount; }
    Vec2 point(int i) const { return points[static_cast<size_t>(i)]; }
};

} // namespace engine
