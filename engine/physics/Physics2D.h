#pragma once
// Physics2D: the game's entry to the current engine's 2D physics world.
//
//   RaycastHit2D            what a ray or segment met first
//   raycast / raycastAll    rays from a point along a direction, first hit or all sorted by distance
//   linecast                the segment between two points, first hit
//   overlapPoint / overlapArea   which colliders hold a point or touch an axis-aligned box
//   ignoreCollision         stop (or resume) contacts between two particular colliders
//   gravity / setGravity, queriesHitTriggers / setQueriesHitTriggers
//
// All of these work on the PhysicsSystem of Engine::current(); without one, queries find nothing.

#include "engine/core/Math.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider2D;

struct RaycastHit2D {
    /// The collider hit; valid until objects are destroyed at the end of the frame.
    Collider2D* collider = nullptr;
    /// Where the ray met the collider's surface, world units.
    Vec2 point;
    /// Surface normal at the point, unit length, pointing out of the collider.
    Vec2 normal;
    /// From the ray's origin to the point, world units.
    float distance = 0;
    /// The point's place along the ray or segment, 0 (origin) .. 1 (end).
    float fraction = 0;
};

class Physics2D {
public:
    static constexpr uint32_t kAllLayers = ~0u;

    /// First collider met by the ray from `origin` along `direction` (any length) within `distance`.
    static std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction,
                                               float distance = std::numeric_limits<float>::infinity(),
                                               uint32_t layerMask = kAllLayers);
    /// Every collider met by the ray, nearest first.
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                uint32_t layerMask = kAllLayers);
    /// First collider met by the segment from `from` to `to`.
    static std::optional<RaycastHit2D> linecast(Vec2 from, Vec2 to, uint32_t layerMask = kAllLayers);
    /// The collider that holds `point`, or null; of several, the nearest the camera (lowest z).
    static Collider2D* overlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    /// Colliders overlapping the axis-aligned box with corners `a` and `b`.
    static std::vector<Collider2D*> overlapArea(Vec2 a, Vec2 b, uint32_t layerMask = kAllLayers);

    /// Stops contacts between `a` and `b` (or lets them touch again with ignore = false).
    static void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);

    /// World units per second squared.
    static Vec2 gravity();
    static void setGravity(Vec2 gravity);
    /// Whether queries report trigger colliders (default true).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);
};

} // namespace engine
