#pragma once
// Bounds: an axis-aligned box in world space (what a renderer covers), as centre and extents.

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

struct Bounds {
    Vec3 center;  ///< world units
    Vec3 extents; ///< half the size on each axis, world units

    Vec3 size() const { return extents * 2.f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    /// The box from corner `lo` to corner `hi`.
    static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    /// Overlap on x and y (2D culling ignores z).
    bool overlaps2D(const Bounds& o) const {
        return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::fabs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
};

} // namespace engine
