#pragma once
// ConvexDecomposition: splits a simple outline (concave allowed, either winding) into convex
// pieces small enough for Box2D polygons.
//
//   decomposeConvex(outline, maxVertices)   ear clipping into triangles, then neighbouring
//                                           pieces merged while the union stays convex
//
// Repeated points and points on a straight line are dropped first. An outline that crosses or
// touches itself, or encloses no area, is refused with the reason in `error`.

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

struct ConvexPieces {
    /// Counter-clockwise convex polygons, each with 3..maxVertices corners.
    std::vector<std::vector<Vec2>> pieces;
    /// Empty on success; otherwise why the outline was refused.
    std::string error;
    bool ok() const { return error.empty(); }
};

ConvexPieces decomposeConvex(const std::vector<Vec2>& outline, int maxVertices);

} // namespace engine
