/*
 * Cuts convex polygons along straight lines, blending colour and texture coordinates at each new
 * corner, and builds both the intersection and the difference of two convex polygons from that one
 * cut. Each walks the clip polygon's edges and shrinks a working copy of the subject, swapped
 * between member buffers that are reused from call to call. The triangulation, area and convexity
 * tests work on bare points and keep no state.
 */
#include "engine/render/PolygonClipper.h"

#include <cmath>

namespace engine {

namespace {

// In squared position units; serves both to drop slivers left by a cut and to refuse flat outlines
// in triangulate.
constexpr float kMinArea = 1e-9f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float signedAreaOf(const RenderVertex* v, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) a += cross(v[i].position, v[(i + 1) % n].position);
    return a * 0.5f;
}

RenderVertex between(const RenderVertex& a, const RenderVertex& b, float t) {
    return {lerp(a.position, b.position, t), lerp(a.color, b.color, t), lerp(a.uv, b.uv, t)};
}

// The inward normal and offset of edge i of a convex polygon with the given winding.
void edgePlane(const Vec2* clip, int m, int i, float winding, Vec2& normal, float& offset) {
    Vec2 a = clip[i], b = clip[(i + 1) % m];
    Vec2 d = b - a;
    // Turning the edge a quarter left points inward for a counter-clockwise polygon; winding -1
    // flips it for a clockwise one. The edge (0,0) to (2,0) gives normal (0,2) and offset 0, so y
    // >= 0 is inside. The normal keeps the edge's length, which cancels out in halfPlane's ratio.
    normal = Vec2(-d.y, d.x) * winding;
    offset = Vec2::dot(normal, a);
}

} // namespace

void PolygonSet::add(const RenderVertex* corners, int n) {
    if (n < 3 || std::fabs(signedAreaOf(corners, n)) < kMinArea) return;
    vertices.insert(vertices.end(), corners, corners + n);
    ends.push_back(static_cast<int>(vertices.size()));
}

// `in` must not point into `out`, which is emptied before the first read. Corners exactly on the
// line count as inside.
void PolygonClipper::halfPlane(const RenderVertex* in, int n, Vec2 normal, float offset, std::vector<RenderVertex>& out) {
    out.clear();
    for (int i = 0; i < n; ++i) {
        const RenderVertex& a = in[i];
        const RenderVertex& b = in[(i + 1) % n];
        float da = Vec2::dot(normal, a.position) - offset;
        float db = Vec2::dot(normal, b.position) - offset;
        if (da >= 0) out.push_back(a);
        // Opposite sides make da - db non-zero and keep the ratio within 0..1: da = 1, db = -3
        // puts the new corner a quarter of the way from a to b.
        if ((da >= 0) != (db >= 0)) out.push_back(between(a, b, da / (da - db)));
    }
}

void PolygonClipper::intersect(const RenderVertex* subject, int n, const Vec2* clip, int m, PolygonSet& out) {
    const float winding = signedArea(clip, m) >= 0 ? 1.f : -1.f;
    // Copied before `out` grows, so the subject may lie in `out`'s own vertices.
    remaining_.assign(subject, subject + n);
    for (int i = 0; i < m && remaining_.size() >= 3; ++i) {
        Vec2 normal;
        float offset;
        edgePlane(clip, m, i, winding, normal, offset);
        halfPlane(remaining_.data(), static_cast<int>(remaining_.size()), normal, offset, next_);
        remaining_.swap(next_);
    }
    out.add(remaining_.data(), static_cast<int>(remaining_.size()));
}

void PolygonClipper::subtract(const RenderVertex* subject, int n, const Vec2* clip, int m, PolygonSet& out) {
    // Peel off, edge by edge, what lies outside that edge; what is left at the end is inside.
    const float winding = signedArea(clip, m) >= 0 ? 1.f : -1.f;
    remaining_.assign(subject, subject + n);
    for (int i = 0; i < m && remaining_.size() >= 3; ++i) {
        Vec2 normal;
        float offset;
        edgePlane(clip, m, i, winding, normal, offset);
        // Negating both normal and offset keeps the outer side of the same line. Later pieces come
        // only from the inner remainder, so they cannot overlap this one: a 4x4 square minus a
        // centred 2x2 one yields areas 4, 3, 3 and 2.
        halfPlane(remaining_.data(), static_cast<int>(remaining_.size()), -normal, -offset, part_);
        out.add(part_.data(), static_cast<int>(part_.size()));
        halfPlane(remaining_.data(), static_cast<int>(remaining_.size()), normal, offset, next_);
        remaining_.swap(next_);
    }
}

float signedArea(const Vec2* p, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
    return a * 0.5f;
}

bool isConvex(const Vec2* p, int n) {
    if (n < 3) return false;
    float sign = 0;
    for (int i = 0; i < n; ++i) {
        float c = cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]);
        // Nearly straight corners have no say in the turning direction; if there are no others,
        // sign stays 0 and the result is false.
        if (std::fabs(c) < 1e-9f) continue;
        if (sign == 0) sign = c;
        else if ((c > 0) != (sign > 0)) return false;
    }
    return sign != 0;
}

bool triangulate(const std::vector<Vec2>& points, std::vector<int>& indices) {
    indices.clear();
    const int n = static_cast<int>(points.size());
    if (n < 3) return false;
    const float winding = signedArea(points.data(), n) >= 0 ? 1.f : -1.f;
    if (std::fabs(signedArea(points.data(), n)) < kMinArea) return false;
    std::vector<int> left(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) left[i] = i;
    auto inside = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
    };
    while (left.size() > 3) {
        const int m = static_cast<int>(left.size());
        bool clipped = false;
        for (int i = 0; i < m && !clipped; ++i) {
            int ia = left[(i + m - 1) % m], ib = left[i], ic = left[(i + 1) % m];
            Vec2 a = points[ia], b = points[ib], c = points[ic];
            // Only the copies are swapped, to make the tests below counter-clockwise; the indices
            // written keep the winding of the input.
            if (winding < 0) std::swap(a, c);
            if (cross(b - a, c - b) <= 0) continue; // a reflex corner is no ear
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                int k = left[j];
                if (k == ia || k == ib || k == ic) continue;
                // Points on the border count as inside too, so a corner touching the candidate
                // triangle blocks it.
                if (inside(points[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            indices.insert(indices.end(), {ia, ib, ic});
            left.erase(left.begin() + i);
            clipped = true;
        }
        // A whole pass without an ear would repeat forever, so give up and leave no partial
        // triangles behind.
        if (!clipped) {
            indices.clear();
            return false;
        }
    }
    // Each ear removed one corner, so n corners end as n - 2 triangles: five give two ears plus
    // this one.
    indices.insert(indices.end(), {left[0], left[1], left[2]});
    return true;
}

} // namespace engine
