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
    /// The box of the sprite last asked about, with what it was worked out from. Culling reads it
    /// of every renderer every frame, so it lies next to the fields it is checked against.
    struct KeptBounds {
        SpriteRef sprite;
        uint64_t edits = ~uint64_t{0}; ///< Transform::edits() when toWorld and z were last read
        bool flipX = false, flipY = false;
        Bounds bounds;
        Affine2 toWorld; ///< mirrored as flipX and flipY asked
        float z = 0;
    };
    mutable RuntimeOnly<KeptBounds> bounds_;
    mutable RuntimeOnly<SpriteMeshCache> cache_;
};

} // namespace engine
