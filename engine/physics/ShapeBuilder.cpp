#include "engine/physics/ShapeBuilder.h"

#include "engine/physics/Box2DConvert.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool within(float v, float reach) { return std::fabs(v) <= reach; } // false for NaN too
// Box2D welds polygon corners closer than half its slop and asserts on chain links shorter than it.
constexpr float kMinGap = b2_linearSlop * 1.01f;
// Box2D asserts on polygons whose area it cannot divide by; keep well clear of its epsilon.
constexpr float kMinArea = 1e-5f;
} // namespace

ShapeBuilder::ShapeBuilder(b2Body& body, const b2FixtureDef& base, const Affine2& toBody, Fixtures& out)
    : body_(&body), base_(&base), out_(&out), xf_(toBody) {}

ShapeBuilder::ShapeBuilder(const Affine2& toWorld) : xf_(toWorld) {}

bool ShapeBuilder::reachable(Vec2 p, float radius) {
    if (within(p.x, kMaxReach) && within(p.y, kMaxReach) && within(radius, kMaxReach)) return true;
    // Non-finite numbers were refused as ever; only far finite ones are worth a word.
    refusedFar_ = refusedFar_ || (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(radius));
    return false;
}

void ShapeBuilder::measure(Vec2 p, float r) {
    Vec2 lo{p.x - r, p.y - r}, hi{p.x + r, p.y + r};
    if (!measured_) {
        min_ = lo;
        max_ = hi;
        measured_ = true;
        return;
    }
    min_ = {std::min(min_.x, lo.x), std::min(min_.y, lo.y)};
    max_ = {std::max(max_.x, hi.x), std::max(max_.y, hi.y)};
}

void ShapeBuilder::add(const b2Shape& shape) {
    b2FixtureDef def = *base_;
    def.shape = &shape;
    out_->push_back(body_->CreateFixture(&def));
}

void ShapeBuilder::polygon(const Vec2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return;
    b2Vec2 v[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        Vec2 p = xf_.apply(points[i]);
        if (!reachable(p)) return;
        measure(p);
        bool close = false;
        for (int k = 0; k < n && !close; ++k) close = b2DistanceSquared(v[k], toB2(p)) < kMinGap * kMinGap;
        if (!close) v[n++] = toB2(p);
    }
    if (!body_ || n < 3) return;
    float area = 0;
    for (int i = 0; i < n; ++i) area += b2Cross(v[i] - v[0], v[(i + 1) % n] - v[0]);
    if (std::fabs(area) * 0.5f < kMinArea) return;
    b2PolygonShape s;
    s.Set(v, n);
    add(s);
}

void ShapeBuilder::box(Vec2 c, Vec2 size) {
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    const Vec2 corners[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    polygon(corners, 4);
}

void ShapeBuilder::circle(Vec2 center, float radius) {
    Vec2 c = xf_.apply(center);
    float scale = std::max(std::hypot(xf_.a, xf_.b), std::hypot(xf_.c, xf_.d));
    float r = std::fabs(radius) * scale;
    if (!reachable(c, r)) return;
    measure(c, r);
    if (!body_ || r < kMinGap * 0.5f) return;
    b2CircleShape s;
    s.m_p = toB2(c);
    s.m_radius = r;
    add(s);
}

void ShapeBuilder::polyline(const std::vector<Vec2>& points) {
    std::vector<b2Vec2> v;
    v.reserve(points.size() * 2);
    for (const Vec2& local : points) {
        Vec2 p = xf_.apply(local);
        if (!reachable(p)) return;
        measure(p);
        if (v.empty() || b2DistanceSquared(v.back(), toB2(p)) > kMinGap * kMinGap) v.push_back(toB2(p));
    }
    if (!body_ || v.size() < 2) return;
    if (v.size() == 2) {
        b2EdgeShape s;
        s.SetTwoSided(v[0], v[1]);
        add(s);
        return;
    }
    // Box2D's chains collide on one side only. Running the line out and back as one loop gives
    // each side its own run of edges, with neighbours known, so both sides are smooth and solid.
    for (size_t i = v.size() - 1; i-- > 1;) v.push_back(v[i]);
    b2ChainShape s;
    s.CreateLoop(v.data(), int32(v.size()));
    add(s);
}

} // namespace engine
