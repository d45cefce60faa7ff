#pragma once
// Image: a sprite (or, without one, a plain rectangle of its colour) stretched over its UI
// rectangle, optionally drawn only in part — a fill that grows horizontally, vertically or
// round the centre.
//
//   sprite / color (Graphic) / preserveAspect
//   fillAmount() / setFillAmount()    0..1 (clamped); 1 draws everything
//   fillMethod / fillOrigin / fillClockwise
//
// Fill origins: a horizontal fill grows from the left, or from the right for `right`; a vertical
// one from the bottom, or from the top for `top`; a radial one sweeps from the direction of its
// origin side (clockwise unless told otherwise) round the rectangle's centre.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    friend constexpr std::array<const char*, 3> enumNames(FillMethod) { return {"horizontal", "vertical", "radial360"}; }
    enum class FillOrigin { Left, Right, Bottom, Top };
    friend constexpr std::array<const char*, 4> enumNames(FillOrigin) { return {"left", "right", "bottom", "top"}; }

    SpriteRef sprite;            ///< empty: a plain rectangle of `color`
    bool preserveAspect = false; ///< fit the sprite inside the rectangle keeping its proportions
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true; ///< radial fills only

    float fillAmount() const { return clamp01(fillAmount_); }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    /// Where the sprite (or plain colour) is drawn inside `rect`.
    FloatRect drawnArea(const FloatRect& rect) const;
    /// The filled part of `area` as convex pieces (unit square corners mapped onto `area`);
    /// empty for nothing, one piece covering the area for a full fill.
    std::vector<std::vector<Vec2>> fillPieces(const FloatRect& area) const;

    void draw(const UiDrawContext& context) override;

    static void describe(TypeBuilder<Image>& t);

private:
    // Every bit of what draw() works out before it hands anything to the batch hangs on, compared
    // bit for bit in two halves: a compare of more than 64 bytes is a call to the library, one of
    // at most 64 is worked inline, and this is asked of every image every frame.
    struct DrawInputs {
        struct Placement {
            Affine2 toScreen;
            FloatRect rect;
        } placement;
        struct Look {
            Color color; // times the tint: all that is drawn of either
            float fillAmount;
            FillMethod fillMethod;
            FillOrigin fillOrigin;
            uint32_t flags; // fillClockwise, preserveAspect
            const Sprite* sprite;
        } look;
    };
    static_assert(sizeof(DrawInputs::Placement) == 10 * sizeof(float) && sizeof(DrawInputs::Placement) <= 64,
                  "compared bit for bit: no padding, inline");
    static_assert(sizeof(DrawInputs::Look) == 8 * sizeof(float) + sizeof(void*) && sizeof(DrawInputs::Look) <= 64,
                  "compared bit for bit: no padding, inline");
    // Most images are drawn frame after frame with nothing they hang on changed: what the last
    // draw worked out is kept with its inputs. The sprite is held so that no other sprite can
    // take its address while it names the kept one.
    struct Prepared {
        bool valid = false;
        DrawInputs from{};
        SpriteRef sprite;
        bool visible = false; // false: nothing to draw
        MaskInteraction mask = MaskInteraction::None;
        Affine2 toPixels; // a sprite's
    };
    DrawInputs drawInputs(const UiDrawContext& context) const;
    /// Works out afresh what drawing into `context` takes (the quad and the fill's clip pieces
    /// with it) and keeps it with `in`.
    void prepare(const DrawInputs& in, const UiDrawContext& context);

    float fillAmount_ = 1;
    RuntimeOnly<Prepared> prepared_; // beside the fields it is compared with: read together
    RuntimeOnly<SpriteMesh> quad_;   // the plain rectangle as a mesh
    RuntimeOnly<SpriteMeshCache> meshCache_; // the sprite in pixels as last drawn
    RuntimeOnly<PolygonSet> clip_;   // fill pieces in window pixels
};

} // namespace engine
