#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted, optionally mirrored, in
// sorting order, and optionally only inside or only outside the sprite masks (RenderBatch.h).
//
//   sprite / color / flipX / flipY / maskInteraction / sortingOrder (Renderer)
//   bounds()      the world box of the sprite's rectangle (centre, extents, size)
//   clearSprite() shows nothing from now on

#include "engine/core/Math.h"
#include "engine/render/RenderBatch.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

template <class T> class TypeBuilder;

class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;             ///< empty: draws nothing
    Color color = Color::white(); ///< multiplies the sprite's colours, alpha included
    bool flipX = false;           ///< mirror about the pivot's vertical line
    bool flipY = false;           ///< mirror about the pivot's horizontal line
    MaskInteraction maskInteraction = MaskInteraction::None;

    void clearSprite() { sprite.reset(); }
    /// The sprite's rectangle in world space; without a sprite, an empty box at the object.
    Bounds bounds() const override;
    void draw(RenderBatch& batch) const override;

    static void describe(TypeBuilder<SpriteRenderer>& t);

private:
    Affine2 localToWorld() const;
    mutable RuntimeOnly<SpriteMeshCache> cache_;
    /// The box of the sprite last asked about, with what it was worked out from.
    struct KeptBounds {
        SpriteRef sprite;
        Affine2 toWorld;
        float z = 0;
        Bounds bounds;
    };
    mutable RuntimeOnly<KeptBounds> bounds_;
};

} // namespace engine
