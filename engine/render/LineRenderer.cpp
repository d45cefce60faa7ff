/*
 * Turns a list of points into a ribbon of triangles, and finds the world box around them. bounds()
 * and draw() both read points through worldPoint(), so they agree on the space. draw() maps to
 * pixels before it finds normals, then fills a span allocated from the batch.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/RenderFields.h"

#include <cmath>

namespace engine {

// A write past the end fills the gap with default points: index 4 on a list of two makes five.
void LineRenderer::setPosition(size_t index, Vec3 point) {
    if (index >= points.size()) points.resize(index + 1);
    points[index] = point;
}

Vec2 LineRenderer::worldPoint(const Affine2& local, size_t i) const {
    return useWorldSpace ? points[i].xy() : local.apply(points[i].xy());
}

Bounds LineRenderer::bounds() const {
    const Vec3 p = transform().position();
    if (points.empty()) return {p, {}};
    const Affine2 local = transform().localToWorld();
    Vec2 lo = worldPoint(local, 0), hi = lo;
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 q = worldPoint(local, i);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    const Vec2 pad{width * 0.5f, width * 0.5f};
    return Bounds::fromMinMax({lo - pad, p.z}, {hi + pad, p.z});
}

void LineRenderer::draw(RenderBatch& batch) const {
    const int n = static_cast<int>(points.size());
    if (n < 2 || width <= 0 || color.a <= 0) return;
    const Affine2 local = transform().localToWorld();
    const Affine2& toPixels = batch.worldToPixels;
    // The root of the determinant is pixels per world unit: at a scale of 108, a width of 0.1
    // gives 5.4 pixels each side.
    const float halfWidth = 0.5f * width * std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
    RenderBatch::Span s = batch.allocate(2 * n, 6 * (n - 1));
    auto pixel = [&](int i) { return toPixels.apply(worldPoint(local, static_cast<size_t>(std::clamp(i, 0, n - 1)))); };
    auto normalOf = [](Vec2 a, Vec2 b) {
        Vec2 d = (b - a).normalized();
        return Vec2(-d.y, d.x);
    };
    for (int i = 0; i < n; ++i) {
        Vec2 here = pixel(i);
        // At an end the clamped neighbour is the point itself, which gives no direction, so the
        // other side's normal is used.
        Vec2 before = normalOf(pixel(i - 1), here), after = normalOf(here, pixel(i + 1));
        if (i == 0) before = after;
        if (i == n - 1) after = before;
        Vec2 miter = (before + after).normalized();
        // Where the line doubles straight back, the two normals cancel out.
        if (miter.lengthSquared() == 0) miter = after;
        // A sharp fold would make the mitre reach far past the rope; it is capped at twice the width.
        float along = std::max(Vec2::dot(miter, after), 0.5f);
        Vec2 offset = miter * (halfWidth / along);
        s.vertices[2 * i] = {here + offset, color, {}};
        s.vertices[2 * i + 1] = {here - offset, color, {}};
    }
    // Two triangles per segment, counted from the span's base: with base 10, segment 1 uses 12,
    // 13, 14 and 13, 15, 14.
    for (int i = 0; i + 1 < n; ++i) {
        int* t = s.indices + 6 * i;
        const int a = s.base + 2 * i;
        t[0] = a, t[1] = a + 1, t[2] = a + 2, t[3] = a + 1, t[4] = a + 3, t[5] = a + 2;
    }
}

void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
    describeRenderer(t);
    t.field("points", &LineRenderer::points)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color);
}

} // namespace engine
