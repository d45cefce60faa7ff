/*
 * Draws a UI rectangle as a sprite or a flat quad, whole or in part. draw() gathers its inputs,
 * and only when their bits differ from the kept ones does prepare() redo visibility, drawn area,
 * clip polygons and either the sprite's matrix or the quad. The batch is then fed from that kept
 * result, so anything new that affects the geometry must enter DrawInputs too, or a stale picture
 * stays. A partial fill doesn't cut the mesh: fillPieces() yields polygons that mask the draw.
 */
#include "engine/ui/Image.h"

#include "engine/core/SameBits.h"
#include "engine/render/RenderFields.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The point where the ray from the unit square's centre at `degrees` leaves the square.
Vec2 squareBoundary(float degrees) {
    const Vec2 d{std::cos(deg2rad(degrees)), std::sin(deg2rad(degrees))};
    // Scaling by the larger component puts that axis exactly 0.5 from the centre: at 45 degrees d
    // is about (0.707, 0.707), the factor 0.707 and the result the corner (1, 1). The larger
    // component of a unit vector can't be near zero, so the division holds.
    return Vec2{0.5f, 0.5f} + d * (0.5f / std::max(std::fabs(d.x), std::fabs(d.y)));
}

// Degrees swept from `from` in direction `sign` to reach `to`, in [0, 360).
float sweptTo(float from, float to, float sign) {
    float d = std::fmod(sign * (to - from), 360.f);
    // fmod keeps the sign of its dividend: from 0 to 45 with sign -1 gives -45, which becomes 315.
    return d < 0 ? d + 360.f : d;
}

// Affine2::trs(t, 0, s) without its sine and cosine: the same floats (signed zeros included).
Affine2 scaledThenMoved(Vec2 t, Vec2 s) { return {s.x, 0.f * s.x, -0.f * s.y, s.y, t.x, t.y}; }

float startAngle(Image::FillOrigin origin) {
    switch (origin) {
    case Image::FillOrigin::Right: return 0;
    case Image::FillOrigin::Top: return 90;
    case Image::FillOrigin::Left: return 180;
    case Image::FillOrigin::Bottom: return -90;
    }
    return 0;
}

} // namespace

void Image::describe(TypeBuilder<Image>& t) {
    describeGraphic(t);
    // fillAmount is bound to the raw member, past the clamp in setFillAmount(), which is why
    // fillAmount() clamps again on reading.
    t.field("sprite", &Image::sprite)
        .field("preserveAspect", &Image::preserveAspect)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise);
}

FloatRect Image::drawnArea(const FloatRect& rect) const {
    if (!preserveAspect || !sprite || sprite->size().x <= 0 || sprite->size().y <= 0) return rect;
    const Vec2 s = sprite->size();
    // The tighter axis decides: a 100 x 50 sprite in a 200 x 200 rectangle scales by min(2, 4) = 2
    // to 200 x 100, with 50 left free below and above.
    const float scale = std::min(rect.width / s.x, rect.height / s.y);
    const Vec2 size = s * scale;
    return {rect.x + (rect.width - size.x) * 0.5f, rect.y + (rect.height - size.y) * 0.5f, size.x, size.y};
}

std::vector<std::vector<Vec2>> Image::fillPieces(const FloatRect& area) const {
    const float amount = fillAmount();
    std::vector<std::vector<Vec2>> unit;
    if (amount <= 0) return unit;
    if (amount >= 1) {
        unit.push_back({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    } else if (fillMethod == FillMethod::Horizontal) {
        // A quarter fill from the right runs from x0 = 0.75 to x1 = 1, from the left from 0 to
        // 0.25.
        const float x0 = fillOrigin == FillOrigin::Right ? 1 - amount : 0, x1 = x0 + amount;
        unit.push_back({{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}});
    } else if (fillMethod == FillMethod::Vertical) {
        const float y0 = fillOrigin == FillOrigin::Top ? 1 - amount : 0, y1 = y0 + amount;
        unit.push_back({{0, y0}, {1, y0}, {1, y1}, {0, y1}});
    } else {
        // Quarter turns at most, so every piece (centre, arc of the square's edge) is convex.
        const float sign = fillClockwise ? -1.f : 1.f, sweep = amount * 360.f, start = startAngle(fillOrigin);
        // An amount of 0.3 sweeps 108 degrees: one piece of 90 and one of 18.
        for (float done = 0; done < sweep; done += 90.f) {
            const float span = std::min(90.f, sweep - done);
            const float a0 = start + sign * done, a1 = a0 + sign * span;
            std::vector<Vec2> piece{{0.5f, 0.5f}, squareBoundary(a0)};
            std::vector<float> corners;
            for (float c : {45.f, 135.f, 225.f, 315.f}) {
                float d = sweptTo(a0, c, sign);
                // Strict at both ends, because a corner lying on a0 or a1 is already added as that
                // end's boundary point. Without the corner the piece would cut straight across it.
                if (d > 0 && d < span) corners.push_back(d);
            }
            std::sort(corners.begin(), corners.end());
            for (float d : corners) piece.push_back(squareBoundary(a0 + sign * d));
            piece.push_back(squareBoundary(a1));
            unit.push_back(std::move(piece));
        }
    }
    for (auto& piece : unit)
        for (Vec2& p : piece) p = {area.x + p.x * area.width, area.y + p.y * area.height};
    return unit;
}

Image::DrawInputs Image::drawInputs(const UiDrawContext& context) const {
    const uint32_t flags = (fillClockwise ? 1u : 0u) | (preserveAspect ? 2u : 0u);
    return {{context.toScreen, context.rect}, {drawColor(), fillAmount_, fillMethod, fillOrigin, flags, sprite.get()}};
}

void Image::prepare(const DrawInputs& in, const UiDrawContext& context) {
    Prepared& p = *prepared_;
    // Starting from a fresh, valid entry means that each early return below leaves a remembered
    // "nothing to draw", which draw() reuses until an input changes.
    p = {.valid = true, .from = in, .sprite = sprite};

    if (in.look.color.a <= 0 || fillAmount() <= 0) return;
    const FloatRect area = drawnArea(context.rect);
    if (area.width == 0 || area.height == 0) return;
    if (sprite && (sprite->size().x <= 0 || sprite->size().y <= 0)) return;
    p.visible = true;

    if (fillAmount() < 1) {
        // The clip polygons are stored in window pixels, so they hold only for the toScreen they
        // were built with; it is part of the compared inputs.
        clip_->clear();
        std::vector<RenderVertex> corners;
        for (const auto& piece : fillPieces(area)) {
            corners.clear();
            for (Vec2 v : piece) corners.push_back({context.toScreen.apply(v), {}, {}});
            clip_->add(corners.data(), static_cast<int>(corners.size()));
        }
        p.mask = MaskInteraction::VisibleInsideMask;
    }
    if (sprite) {
        const Vec2 size = sprite->size(), lo = sprite->localMin();
        const Vec2 s{area.width / size.x, area.height / size.y};
        // Maps the sprite's own minimum corner onto the area's: a sprite 50 wide from -25, in an
        // area 100 wide from 0, gets scale 2 and offset 50, so -25 lands on 0 and 25 on 100.
        p.toPixels = context.toScreen * scaledThenMoved({area.x - lo.x * s.x, area.y - lo.y * s.y}, s);
    } else {
        SpriteMesh& q = *quad_;
        const float x0 = area.x, y0 = area.y, x1 = area.x + area.width, y1 = area.y + area.height;
        // v runs against y: the bottom edge takes v = 1 and the top edge v = 0.
        q.vertices = {{{x0, y0}, Color::white(), {0, 1}}, {{x1, y0}, Color::white(), {1, 1}},
                      {{x1, y1}, Color::white(), {1, 0}}, {{x0, y1}, Color::white(), {0, 0}}};
        q.indices = {0, 1, 2, 0, 2, 3};
    }
}

void Image::draw(const UiDrawContext& context) {
    const DrawInputs in = drawInputs(context);
    const Prepared& p = *prepared_;
    // p refers to the same object prepare() refills, so the lines below read the new result.
    if (!p.valid || !sameBits(in.placement, p.from.placement) || !sameBits(in.look, p.from.look)) prepare(in, context);
    if (!p.visible) return;
    const bool masked = p.mask != MaskInteraction::None;
    if (masked) context.batch.setMasks(&*clip_);
    if (sprite) context.batch.addSprite(sprite, p.toPixels, p.from.look.color, p.mask, *meshCache_);
    else context.batch.addMesh(*quad_, context.toScreen, p.from.look.color, p.mask);
    if (masked) context.batch.setMasks(nullptr);
}

} // namespace engine
