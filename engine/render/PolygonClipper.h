#pragma once
// PolygonClipper: cuts convex polygons whose corners carry colour and texture coordinates — the
// part inside or outside another convex polygon (sprite masks), the part on one side of a line
// (gradient stops) — plus ear-clipping triangulation for the concave polygons of shape sprites.
//
//   PolygonSet                   convex polygons stored end to end (no allocation once warm)
//   PolygonClipper::intersect    subject ∩ clip
//   PolygonClipper::subtract     subject − clip, as disjoint convex pieces
//   PolygonClipper::halfPlane    the part where dot(normal, p) >= offset
//   triangulate / signedArea / isConvex   for simple polygons given by their corners

#include "engine/render/RenderBackend.h"

#include <vector>

namespace engine {

struct PolygonSet {
    std::vector<RenderVertex> vertices;
    std::vector<int> ends; ///< one past the last vertex of each polygon

    void clear() {
        vertices.clear();
        ends.clear();
    }
    int count() const { return static_cast<int>(ends.size()); }
    int begin(int i) const { return i == 0 ? 0 : ends[i - 1]; }
    int size(int i) const { return ends[i] - begin(i); }
    const RenderVertex* polygon(int i) const { return vertices.data() + begin(i); }
    /// Adds a polygon unless it has fewer than three corners or no area.
    void add(const RenderVertex* corners, int count);
};

class PolygonClipper {
public:
    /// Appends to `out` the part of the convex `subject` inside the convex `clip` (either winding).
    void intersect(const RenderVertex* subject, int count, const Vec2* clip, int clipCount, PolygonSet& out);
    /// Appends to `out` the parts of the convex `subject` outside the convex `clip`.
    void subtract(const RenderVertex* subject, int count, const Vec2* clip, int clipCount, PolygonSet& out);
    /// Writes to `out` the part of the convex polygon where dot(normal, position) >= offset.
    static void halfPlane(const RenderVertex* in, int count, Vec2 normal, float offset, std::vector<RenderVertex>& out);

private:
    std::vector<RenderVertex> remaining_, part_, next_;
};

/// The signed area (positive when counter-clockwise).
float signedArea(const Vec2* points, int count);
bool isConvex(const Vec2* points, int count);
/// Ear clipping of a simple polygon (either winding) into `indices` (three per triangle);
/// false when the polygon is degenerate or crosses itself.
bool triangulate(const std::vector<Vec2>& points, std::vector<int>& indices);

} // namespace engine
