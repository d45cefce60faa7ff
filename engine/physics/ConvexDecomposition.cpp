/*
 * Splits an outline into convex, counter-clockwise pieces, joining them only while they stay
 * within maxVertices corners. The outline is first cleaned and checked for finite numbers,
 * crossings and area, then cut into triangles by ear clipping, and neighbouring triangles are
 * merged across shared edges. From the cleaning on, corners are indices into one array, so two
 * pieces name a shared edge by the same two numbers; coordinates are copied out only at the end. A
 * failure returns with error set and no pieces.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace engine {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Positive for a left turn, which is a convex corner in a counter-clockwise outline: (0,0), (1,0),
// (1,1) gives 1.
float turn(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b); }

// The sine of the turn at b, so the straightness test does not depend on the outline's size.
float turnSine(Vec2 a, Vec2 b, Vec2 c) {
    float la = (b - a).length(), lb = (c - b).length();
    // A side of no length counts as straight, which also avoids dividing by zero.
    return la > 0 && lb > 0 ? turn(a, b, c) / (la * lb) : 0.f;
}

constexpr float kStraight = 1e-5f; // |sine| below this: the three points are on one line

// Half the sum of the cross products of successive corners: positive when counter-clockwise, 1 for
// the unit square. Summed in double because large products of opposite sign cancel for an outline
// far from the origin.
float signedArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        a += double(u.x) * v.y - double(v.x) * u.y;
    }
    return float(a * 0.5);
}

// Orientation of c relative to the line a->b with a tolerance scaled to the segment length.
int side(Vec2 a, Vec2 b, Vec2 c, float tol) {
    // The cross product is c's distance from the line times the length of ab, so scaling by that
    // length makes tol a distance. For a = (0,0), b = (10,0), tol = 0.01, the point (5, 0.005)
    // gives 0.05 against 0.1 and counts as on the line.
    float t = cross(b - a, c - a);
    float scale = (b - a).length() * tol;
    return t > scale ? 1 : (t < -scale ? -1 : 0);
}

// Tests the bounding box only, so it is meaningful just for a point that side() has already put on
// the line.
bool onSegment(Vec2 a, Vec2 b, Vec2 p, float tol) {
    return std::min(a.x, b.x) - tol <= p.x && p.x <= std::max(a.x, b.x) + tol &&
           std::min(a.y, b.y) - tol <= p.y && p.y <= std::max(a.y, b.y) + tol;
}

// True when the segments share any point (crossing, touching or overlapping).
bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float tol) {
    int s1 = side(a, b, c, tol), s2 = side(a, b, d, tol);
    int s3 = side(c, d, a, tol), s4 = side(c, d, b, tol);
    // A true crossing: each segment has its ends strictly on both sides of the other. The cases
    // below catch an end lying on the other segment.
    if (s1 * s2 < 0 && s3 * s4 < 0) return true;
    if (s1 == 0 && onSegment(a, b, c, tol)) return true;
    if (s2 == 0 && onSegment(a, b, d, tol)) return true;
    if (s3 == 0 && onSegment(c, d, a, tol)) return true;
    if (s4 == 0 && onSegment(c, d, b, tol)) return true;
    return false;
}

// Inside or on the border of the counter-clockwise triangle abc.
bool inTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p, float tol) {
    return side(a, b, p, tol) >= 0 && side(b, c, p, tol) >= 0 && side(c, a, p, tol) >= 0;
}

// Drops repeated points and points on a straight run (also zero-width spikes).
std::vector<Vec2> clean(std::vector<Vec2> p, float weld) {
    bool changed = true;
    // Goes round again after a removal, as the neighbours of a dropped point may now be in line
    // themselves.
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3;) {
            size_t n = p.size();
            const Vec2& prev = p[(i + n - 1) % n];
            const Vec2& next = p[(i + 1) % n];
            // The sine is zero for a turn straight back as well, so the tip of a spike such as
            // (0,0), (4,0), (2,0) goes too.
            if (Vec2::distance(prev, p[i]) <= weld || std::fabs(turnSine(prev, p[i], next)) < kStraight) {
                p.erase(p.begin() + long(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    return p;
}

struct Piece {
    std::vector<uint32_t> corners; // indices into the cleaned outline, counter-clockwise
    bool alive = true;
};

uint64_t edgeKey(uint32_t from, uint32_t to) { return uint64_t(from) << 32 | to; }

} // namespace

ConvexPieces decomposeConvex(const std::vector<Vec2>& outline, int maxVertices) {
    ConvexPieces out;
    for (const Vec2& v : outline)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            out.error = "a point is not a finite number";
            return out;
        }
    float extent = 0;
    for (const Vec2& v : outline) extent = std::max({extent, std::fabs(v.x), std::fabs(v.y)});
    // Float rounding grows with the coordinates, so both tolerances follow the largest one: 100
    // gives 1e-4 for each. The lower bounds take over for small outlines.
    const float weld = std::max(1e-6f, extent * 1e-6f);
    const float tol = std::max(1e-7f, extent * 1e-6f);

    std::vector<Vec2> p = clean(outline, weld);
    if (p.size() < 3) {
        out.error = "fewer than 3 distinct corners off a straight line";
        return out;
    }
    const size_t n = p.size();

    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue; // neighbours share a corner
            if (segmentsMeet(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n], tol)) {
                // The edge numbers count corners of the cleaned outline, which may differ from
                // those passed in.
                out.error = "the outline crosses itself (edges " + std::to_string(i) + " and " +
                            std::to_string(j) + ")";
                return out;
            }
        }

    float area = signedArea(p);
    if (std::fabs(area) <= tol * extent) {
        out.error = "the outline encloses no area";
        return out;
    }
    // The tests below take a positive turn as convex, which holds only for counter-clockwise
    // order.
    if (area < 0) std::reverse(p.begin(), p.end());

    // Ear clipping over the corner ring.
    std::vector<Piece> pieces;
    std::vector<uint32_t> ring(n);
    for (uint32_t i = 0; i < n; ++i) ring[i] = i;
    size_t cursor = 0;
    // Each pass removes one corner or returns with an error, so the loop ends.
    while (ring.size() > 3) {
        const size_t m = ring.size();
        bool clipped = false;
        for (size_t step = 0; step < m && !clipped; ++step) {
            size_t k = (cursor + step) % m;
            uint32_t a = ring[(k + m - 1) % m], b = ring[k], c = ring[(k + 1) % m];
            if (turnSine(p[a], p[b], p[c]) <= kStraight) continue; // reflex or straight
            bool blocked = false;
            for (uint32_t q : ring) {
                if (q == a || q == b || q == c) continue;
                // A corner on the triangle's border blocks the ear as well.
                if (inTriangle(p[a], p[b], p[c], p[q], tol)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            pieces.push_back({{a, b, c}});
            ring.erase(ring.begin() + long(k));
            // The next search starts at the corner after the clipped one, so ears are taken round
            // the outline instead of all from one spot.
            cursor = k % ring.size();
            clipped = true;
        }
        if (clipped) continue;
        // No ear: clipping has left a corner on a straight run; dropping it keeps the shape.
        for (size_t k = 0; k < m && !clipped; ++k) {
            uint32_t a = ring[(k + m - 1) % m], b = ring[k], c = ring[(k + 1) % m];
            // The positive dot product asks that the path goes on forwards; a corner that folds
            // back also has zero sine and is not dropped.
            if (std::fabs(turnSine(p[a], p[b], p[c])) <= kStraight &&
                Vec2::dot(p[b] - p[a], p[c] - p[b]) > 0) {
                ring.erase(ring.begin() + long(k));
                cursor = k % ring.size();
                clipped = true;
            }
        }
        if (!clipped) {
            out.error = "the outline could not be split into triangles";
            return out;
        }
    }
    // The last three corners may lie on one line, and then add no piece.
    if (turnSine(p[ring[0]], p[ring[1]], p[ring[2]]) > kStraight) pieces.push_back({ring});

    // Merge neighbours across shared edges while the union stays convex and small enough.
    std::unordered_map<uint64_t, uint32_t> owner; // directed edge -> piece
    // Counter-clockwise neighbours run along their shared edge in opposite directions, so the
    // piece across u->v is the owner of v->u. An edge of the outline has no such owner.
    for (uint32_t i = 0; i < pieces.size(); ++i) {
        const auto& c = pieces[i].corners;
        for (size_t k = 0; k < c.size(); ++k) owner[edgeKey(c[k], c[(k + 1) % c.size()])] = i;
    }
    // Points on a straight run are not counted, since the final pass leaves them out.
    auto countCorners = [&](const std::vector<uint32_t>& c) {
        int count = 0;
        for (size_t k = 0, s = c.size(); k < s; ++k)
            if (turnSine(p[c[(k + s - 1) % s]], p[c[k]], p[c[(k + 1) % s]]) > kStraight) ++count;
        return count;
    };
    bool merged = true;
    // Each join retires one piece, so the rounds come to an end; the last is one in which nothing
    // could be joined.
    while (merged) {
        merged = false;
        for (uint32_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].alive) continue;
            auto& a = pieces[i].corners;
            for (size_t k = 0; k < a.size(); ++k) {
                uint32_t u = a[k], v = a[(k + 1) % a.size()];
                auto it = owner.find(edgeKey(v, u));
                if (it == owner.end() || it->second == i) continue;
                auto& b = pieces[it->second].corners;
                // a: ... u v ...   b: ... v u ...  ->  a from v round to u, then b's corners between u and v
                std::vector<uint32_t> joined;
                size_t sa = a.size(), sb = b.size();
                // With a = {0,1,2} and b = {0,2,3} the shared edge has u = 2 and v = 0: a gives 0,
                // 1, 2, then b adds 3, making {0,1,2,3}.
                for (size_t t = 0; t < sa; ++t) joined.push_back(a[(k + 1 + t) % sa]); // v ... u
                size_t ub = size_t(std::find(b.begin(), b.end(), u) - b.begin());
                for (size_t t = 1; t + 1 < sb; ++t) joined.push_back(b[(ub + t) % sb]);
                // Only the corners at u and v changed their angle.
                size_t s = joined.size();
                size_t iv = 0, iu = sa - 1;
                auto convexAt = [&](size_t at) {
                    return turnSine(p[joined[(at + s - 1) % s]], p[joined[at]], p[joined[(at + 1) % s]]) >= -kStraight;
                };
                if (!convexAt(iv) || !convexAt(iu) || countCorners(joined) > maxVertices) continue;
                uint32_t gone = it->second;
                pieces[gone].alive = false;
                owner.erase(edgeKey(u, v));
                owner.erase(edgeKey(v, u));
                // The absorbed piece's other edges now belong to i; left alone, they would lead
                // later lookups to a dead piece.
                for (size_t t = 0; t < sb; ++t) {
                    uint64_t e = edgeKey(b[t], b[(t + 1) % sb]);
                    auto o = owner.find(e);
                    if (o != owner.end() && o->second == gone) o->second = i;
                }
                a = std::move(joined);
                merged = true;
                // The corners just changed under the loop over k, so this piece is left here and
                // tried again in the next round.
                break;
            }
        }
    }

    for (const Piece& piece : pieces) {
        if (!piece.alive) continue;
        std::vector<Vec2> poly;
        const auto& c = piece.corners;
        // Merging can leave corners on a straight side; only real turns go into the result.
        for (size_t k = 0, s = c.size(); k < s; ++k)
            if (turnSine(p[c[(k + s - 1) % s]], p[c[k]], p[c[(k + 1) % s]]) > kStraight) poly.push_back(p[c[k]]);
        if (poly.size() >= 3) out.pieces.push_back(std::move(poly));
    }
    return out;
}

} // namespace engine
