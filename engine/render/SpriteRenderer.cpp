#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderFields.h"

namespace engine {

Affine2 SpriteRenderer::localToWorld() const {
    Affine2 m = transform().localToWorld();
    if (flipX || flipY) m = m * Affine2::trs({}, 0, {flipX ? -1.f : 1.f, flipY ? -1.f : 1.f});
    return m;
}

Bounds SpriteRenderer::bounds() const {
    const Vec3 p = transform().position();
    return sprite ? sprite->worldBounds(localToWorld(), p.z) : Bounds{p, {}};
}

void SpriteRenderer::draw(RenderBatch& batch) const {
    if (!sprite || color.a <= 0) return;
    const Affine2 toPixels = batch.worldToPixels * localToWorld();
    batch.addSprite(sprite, toPixels, color, maskInteraction, *cache_);
}

void SpriteRenderer::describe(TypeBuilder<SpriteRenderer>& t) {
    describeRenderer(t);
    t.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("maskInteraction", &SpriteRenderer::maskInteraction);
}

} // namespace engine
