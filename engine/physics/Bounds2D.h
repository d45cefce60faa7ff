#pragma once
// Bounds2D: an axis-aligned box in world space (a collider's extent).

#include "engine/core/Math.h"

namespace engine {

struct Bounds2D {
    /// Middle of the box, world units.
    Vec2 center;
    /// Half the size along x and y, world units.
    Vec2 extents;

    Vec2 min() const { return center - extents; }
    Vec2 max() const { return center + extents; }
    Vec2 size() const { return extents * 2.f; }
    /// Inside or on the border.
    bool contains(Vec2 p) const {
        Vec2 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    static Bounds2D fromMinMax(Vec2 lo, Vec2 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

} // namespace engine
