#pragma once
// ShapeBuilder: what a collider's shapes are made into — Box2D fixtures on a body, or the world
// bounds of the shapes. Colliders describe their shapes in their own object's space; the builder
// carries them into the body's frame (scale, mirroring, child offsets) and refuses what Box2D
// cannot take (corners closer than its tolerance, slivers without area, non-finite numbers, and
// corners or radii beyond kMaxReach of the body, whose squares overflow its sums).

#include "engine/core/Math.h"
#include "engine/core/SmallList.h"
#include "engine/core/Transform.h"

#include <vector>

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace engine {

class ShapeBuilder {
public:
    using Fixtures = SmallList<b2Fixture*, 1>;
    /// Adds fixtures to `body`, made from `base` (friction, sensor, user data), into `out`.
    ShapeBuilder(b2Body& body, const b2FixtureDef& base, const Affine2& toBody, Fixtures& out);
    /// Only measures the shapes, with `toWorld` taking them into world space.
    explicit ShapeBuilder(const Affine2& toWorld);

    /// A convex polygon of at most 8 corners, any winding.
    void polygon(const Vec2* points, int count);
    void box(Vec2 center, Vec2 size);
    void circle(Vec2 center, float radius);
    /// An open line through the points, solid from both sides.
    void polyline(const std::vector<Vec2>& points);

    /// Farther from the body than this (metres) a shape is refused.
    static constexpr float kMaxReach = 1e5f;

    bool measured() const { return measured_; }
    /// Whether a shape was refused for lying beyond kMaxReach.
    bool refusedFar() const { return refusedFar_; }
    Vec2 min() const { return min_; }
    Vec2 max() const { return max_; }

private:
    void add(const b2Shape& shape);
    void measure(Vec2 p, float radius = 0);
    bool reachable(Vec2 p, float radius = 0);

    b2Body* body_ = nullptr;
    const b2FixtureDef* base_ = nullptr;
    Fixtures* out_ = nullptr;
    Affine2 xf_;
    bool measured_ = false;
    bool refusedFar_ = false;
    Vec2 min_, max_;
};

} // namespace engine
