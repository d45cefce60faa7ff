#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderFields.h"

#include <cstring>

namespace engine {

namespace {
// To the bit, so that a kept answer is the one the inputs give even for -0 and NaN.
template <class T> bool sameBits(const T& x, const T& y) { return std::memcmp(&x, &y, sizeof(T)) == 0; }
} // namespace

Affine2 SpriteRenderer::localToWorld() const {
    // The four mirrorings, made once by the same arithmetic as any other transform.
    static const Affine2 kMirror[2][2] = {{Affine2::trs({}, 0, {1, 1}), Affine2::trs({}, 0, {1, -1})},
                                          {Affine2::trs({}, 0, {-1, 1}), Affine2::trs({}, 0, {-1, -1})}};
    Affine2 m = transform().localToWorld();
    if (flipX || flipY) m = m * kMirror[flipX][flipY];
    return m;
}

Bounds SpriteRenderer::bounds() const {
    const Vec3 p = transform().position();
    if (!sprite) return Bounds{p, {}};
    // Culling asks every frame; most sprites stand still, and their box with them.
    const Affine2 m = localToWorld();
    KeptBounds& kept = *bounds_;
    if (kept.sprite != sprite || !sameBits(kept.toWorld, m) || !sameBits(kept.z, p.z)) {
        if (kept.sprite != sprite) kept.sprite = sprite;
        kept.toWorld = m;
        kept.z = p.z;
        kept.bounds = sprite->worldBounds(m, p.z);
    }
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
