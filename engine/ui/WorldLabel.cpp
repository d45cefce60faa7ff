/*
 * Turns text into a textured quad in two lazy stages that share one cache. layout() lays the text
 * out again when an input or the font library's serial has changed, and draw() makes pixels from
 * that layout when they are out of date. size() and bounds() stop at the layout, so they work
 * where nothing is rasterized.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderBatch.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void WorldLabel::describe(TypeBuilder<WorldLabel>& t) {
    t.field("text", &WorldLabel::text)
        .field("font", &WorldLabel::font)
        .field("fontSize", &WorldLabel::fontSize)
        .field("color", &WorldLabel::color);
    describeRenderer(t);
}

const TextLayout* WorldLabel::layout() const {
    UiSystem* ui = UiSystem::current();
    if (!ui) return nullptr;
    FontLibrary& fonts = ui->fonts();
    Cache& c = *cache_;
    if (!(c.valid && c.text == text && c.font == font && c.fontSize == fontSize && c.fonts == fonts.serial())) {
        TextLayout::Settings s;
        s.fonts = &fonts;
        s.font = font;
        // World units become pixels here: a fontSize of 0.5 is laid out at 32 pixels.
        s.pixelSize = fontSize * kPixelsPerUnit;
        s.sizeScale = kPixelsPerUnit;
        s.wrap = false;
        c.layout = TextLayout::build(RichText::parse(text), s);
        c.text = text;
        c.font = font;
        c.fontSize = fontSize;
        c.fonts = fonts.serial();
        c.valid = true;
        // The old pixels show the previous layout, so draw() must rasterize again even if the
        // colour is the same.
        c.pixelsValid = false;
    }
    return &c.layout;
}

Vec2 WorldLabel::size() const {
    const TextLayout* l = layout();
    return l ? Vec2{l->width / kPixelsPerUnit, l->height / kPixelsPerUnit} : Vec2{};
}

Bounds WorldLabel::bounds() const {
    const Vec2 half = size() * 0.5f;
    const Affine2 m = transform().localToWorld();
    const Vec3 p = transform().position();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    // Rotation can make any corner the outermost, so all four are transformed: at scale 1, a 2 by
    // 1 label turned 90 degrees gets a box 1 wide and 2 high. Without a layout the half size is
    // zero and the box shrinks to a point.
    for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}}) {
        const Vec2 w = m.apply(corner);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return Bounds::fromMinMax({lo.x, lo.y, p.z}, {hi.x, hi.y, p.z});
}

void WorldLabel::draw(RenderBatch& batch) const {
    UiSystem* ui = UiSystem::current();
    // These tests come before layout(), so an invisible label or a null back end costs neither
    // layout nor pixels.
    if (!ui || color.a <= 0 || text.empty() || dynamic_cast<NullRenderBackend*>(&batch.backend())) return;
    const TextLayout* l = layout();
    if (!l || l->width <= 0) return;
    Cache& c = *cache_;
    // Alpha is not compared: a fade keeps the pixels, and the vertex shade below carries the new
    // alpha.
    if (!c.pixelsValid || c.pixelsColor.r != color.r || c.pixelsColor.g != color.g || c.pixelsColor.b != color.b) {
        c.pixels = l->rasterize(color);
        c.pixelsColor = color;
        c.pixelsValid = true;
        // pixelsValid is already set, so the warning comes once per rasterizing, not once per
        // frame.
        if (c.pixels.width == 0) Log::warning("WorldLabel '" + gameObject().path() + "': its text is too large to draw.");
    }
    const TextureId texture = ui->textures().get(batch.backend(), *this, c.pixels);
    if (!texture) return;
    const float w = c.pixels.width / kPixelsPerUnit, h = c.pixels.height / kPixelsPerUnit;
    const Affine2 toPixels = batch.worldToPixels * transform().localToWorld();
    const Vec2 corners[4] = {toPixels.apply({-w / 2, -h / 2}), toPixels.apply({w / 2, -h / 2}),
                             toPixels.apply({w / 2, h / 2}), toPixels.apply({-w / 2, h / 2})};
    const Color shade{1, 1, 1, color.a};
    // The corners with the lowest local y take v = 1 and the highest v = 0, since v runs against
    // local y.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    RenderBatch::Span s = batch.allocate(4, 6, texture);
    for (int i = 0; i < 4; ++i) s.vertices[i] = {corners[i], shade, uv[i]};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    // Indices count from the span's base in the batch: a base of 8 gives 8, 9, 10 and 8, 10, 11.
    for (int i = 0; i < 6; ++i) s.indices[i] = s.base + idx[i];
}

} // namespace engine
