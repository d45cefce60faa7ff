#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SameBits.h"
#include "engine/render/RenderFields.h"

namespace engine {

Affine2 SpriteRenderer::localToWorld() const {
    // The four mirrorings, made once by the same arithmetic as any other transform.
    static const Affine2 kMirror[2][2] = {{Affine2::trs({}, 0, {1, 1}), Affine2::trs({}, 0, {1, -1})},
                                          {Affine2::trs({}, 0, {-1, 1}), Affine2::trs({}, 0, {-1, -1})}};
    Affine2 m = transform().localToWorld();
    if (flipX || flipY) m = m * kMirror[flipX][flipY];
    return m;
}

Bounds SpriteRenderer::bounds() const {
    KeptBounds& kept = *bounds_;
    // While no transform anywhere has been edited, the place this box was worked out from stands.
    if (kept.edits == Transform::edits() && sprite && kept.sprite == sprite && kept.flipX == flipX && kept.flipY == flipY)
        return kept.bounds;
    const Vec3 p = transform().position();
    if (!sprite) return Bounds{p, {}};
    // Culling asks every frame; most sprites stand still, and their box with them.
    const Affine2 m = localToWorld();
    if (kept.sprite != sprite || !sameBits(kept.toWorld, m) || !sameBits(kept.z, p.z)) {
        if (kept.sprite != sprite) kept.sprite = sprite;
        kept.toWorld = m;
        kept.z = p.z;
        kept.bounds = sprite->worldBounds(m, p.z);
    }
    kept.edits = Transform::edits();
    kept.flipX = flipX;
    kept.flipY = flipY;
    return kept.bounds;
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
