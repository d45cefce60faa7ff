/*
 * Lays out rich text, rasterises it and draws it as one textured quad. The queries and draw() all
 * go through layoutFor(), which keeps a single layout with the key it was built from; a changed
 * key also drops the pixels. The layout counts in window pixels and the rectangle in canvas units,
 * so values are scaled wherever they cross over. blockTop() reads the cached layout directly, so
 * layoutFor() has to succeed first.
 */
#include "engine/ui/Label.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextureCache.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {

namespace {

// The enumerators run left to right, then top to bottom, so their order matters: MiddleRight is 5,
// column 5 % 3 = 2, which gives 1.
float alignX(Label::Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// The row is the quotient: 5 / 3 = 1 gives 0.5, the middle.
float alignY(Label::Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

FloatRect rectOf(const Label& label) {
    const RectTransform* r = label.gameObject().getComponent<RectTransform>();
    return r ? r->rect() : FloatRect{};
}

} // namespace

void Label::describe(TypeBuilder<Label>& t) {
    describeGraphic(t);
    t.field("text", &Label::text)
        .field("font", &Label::font)
        .field("fontSize", &Label::fontSize)
        .field("alignment", &Label::alignment)
        .field("wrap", &Label::wrap);
}

float Label::canvasScale() const {
    const Canvas* c = Canvas::rootOf(gameObject());
    return c ? c->scaleFactor() : 1.f;
}

const TextLayout* Label::layoutFor(float scale, float width) const {
    UiSystem* ui = UiSystem::current();
    if (!ui) return nullptr;
    FontLibrary& fonts = ui->fonts();
    Cache& c = *cache_;
    const Key& k = c.key;
    // The font library's serial is part of the key, so a change there forces a new layout even
    // when the label's own fields stayed the same.
    const bool same = c.valid && k.text == text && k.font == font && k.fontSize == fontSize && k.scale == scale &&
                      k.width == width && k.alignment == alignment && k.wrap == wrap && k.fonts == fonts.serial();
    if (!same) {
        TextLayout::Settings s;
        s.fonts = &fonts;
        s.font = font;
        s.pixelSize = fontSize * scale;
        s.sizeScale = scale;
        s.boxWidth = width * scale;
        s.wrap = wrap;
        s.alignX = alignX(alignment);
        c.layout = TextLayout::build(RichText::parse(text), s);
        c.key = {text, font, fontSize, scale, width, alignment, wrap, fonts.serial()};
        c.valid = true;
        c.pixelsValid = false;
    }
    // This points into the cache: a later call with another scale or width overwrites the layout
    // behind it.
    return &c.layout;
}

const TextLayout* Label::layout() const { return layoutFor(canvasScale(), rectOf(*this).width); }

Vec2 Label::preferredSize() const {
    const float scale = canvasScale();
    const TextLayout* l = layoutFor(scale, rectOf(*this).width);
    return l ? Vec2{l->width / scale, l->height / scale} : Vec2{};
}

float Label::blockTop(const FloatRect& rect, float scale) const {
    const float blockHeight = cache_->layout.height / scale;
    // With a rectangle from 0 to 100 and a block 40 high, the top is at 100 for upper, 70 for
    // middle and 40 for lower alignment.
    return rect.y + rect.height - alignY(alignment) * (rect.height - blockHeight);
}

std::optional<std::string> Label::linkAt(Vec2 screenPoint) const {
    const RectTransform* r = gameObject().getComponent<RectTransform>();
    if (!r) return std::nullopt;
    const float scale = canvasScale();
    const FloatRect rect = r->rect();
    const TextLayout* l = layoutFor(scale, rect.width);
    if (!l) return std::nullopt;
    const Vec2 local = r->screenToLocal(screenPoint);
    // The layout measures from the rectangle's left edge and the block's top with y downwards,
    // hence the subtraction from the top.
    return l->linkAt({(local.x - rect.x) * scale, (blockTop(rect, scale) - local.y) * scale});
}

void Label::draw(const UiDrawContext& context) {
    const Color c = drawColor();
    if (c.a <= 0 || text.empty() || !context.drawsPixels) return;
    const float scale = context.canvasScale;
    const TextLayout* l = layoutFor(scale, context.rect.width);
    if (!l || l->width <= 0) return;
    Cache& cache = *cache_;
    // Alpha is left out of the comparison because it is applied through the vertex colour, so a
    // fade reuses the pixels.
    if (!cache.pixelsValid || cache.pixelsColor.r != color.r || cache.pixelsColor.g != color.g || cache.pixelsColor.b != color.b) {
        cache.pixels = l->rasterize(color);
        cache.pixelsColor = color;
        cache.pixelsValid = true;
        // The empty result still counts as valid, so the warning comes once per rasterisation and
        // not on every frame.
        if (cache.pixels.width == 0)
            Log::warning("Label '" + gameObject().path() + "': its text is too large to draw (" +
                         std::to_string(static_cast<int>(l->width)) + " x " + std::to_string(static_cast<int>(l->height)) + " pixels).");
    }
    const TextureId texture = context.textures.get(context.batch.backend(), *this, cache.pixels);
    if (!texture) return;

    const FloatRect& rect = context.rect;
    const float x0 = rect.x + l->left / scale, x1 = x0 + cache.pixels.width / scale;
    const float y1 = blockTop(rect, scale), y0 = y1 - cache.pixels.height / scale;
    Vec2 corners[4] = {context.toScreen.apply({x0, y0}), context.toScreen.apply({x1, y0}),
                       context.toScreen.apply({x1, y1}), context.toScreen.apply({x0, y1})};
    const Affine2& m = context.toScreen;
    if (m.b == 0 && m.c == 0) {
        // Upright: put texels on whole pixels so the text stays sharp.
        const Vec2 shift{std::round(corners[3].x) - corners[3].x, std::round(corners[3].y) - corners[3].y};
        for (Vec2& p : corners) p += shift;
    }
    // The pixels hold the colour; the alpha and the control's tint are applied here.
    const Color shade{tint().r, tint().g, tint().b, c.a};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    RenderBatch::Span s = context.batch.allocate(4, 6, texture);
    for (int i = 0; i < 4; ++i) s.vertices[i] = {corners[i], shade, uv[i]};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    // Indices count within the whole batch, so this quad's are offset by its first vertex.
    for (int i = 0; i < 6; ++i) s.indices[i] = s.base + idx[i];
}

} // namespace engine
