#pragma once
// Graphic: what images and labels share — a colour, whether the pointer can hit it, and how it
// draws its rectangle into the canvas's batch.
//
//   color           multiplies what is drawn (alpha included)
//   raycastTarget   pointer hits stop at it (and reach its element's listeners)
//   setTint         a colour its control multiplies in (a button's press tint), never saved
//   UiDrawContext   what draw() gets: the batch (window pixels), its rectangle, the canvas scale,
//                   a texture cache

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderBatch.h"

namespace engine {

template <class T> class TypeBuilder;
class TextureCache;

struct UiDrawContext {
    RenderBatch& batch;
    TextureCache& textures; ///< where graphics keep textures of pixels they render themselves
    Affine2 toScreen;    ///< the graphic's local space (canvas units from its pivot) to window pixels
    FloatRect rect;      ///< the graphic's rectangle in its local space, canvas units
    float canvasScale;   ///< window pixels per canvas unit
    bool drawsPixels;    ///< false on a back end that shows nothing (text is then not rasterised)
};

class Graphic : public Component {
public:
    Color color = Color::white(); ///< multiplies what is drawn, alpha 0..1
    bool raycastTarget = true;    ///< pointer hits stop here

    void setTint(Color tint) { *tint_ = tint; }
    Color tint() const { return *tint_; }
    /// color times tint.
    Color drawColor() const;

    virtual void draw(const UiDrawContext& context) = 0;

    static Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

    /// Adds the fields every graphic has to a subclass's table (call from its describe()).
    template <class T> static void describeGraphic(TypeBuilder<T>& t) {
        t.field("color", static_cast<Color T::*>(&Graphic::color))
            .field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
    }

private:
    RuntimeOnly<Color> tint_; // white
};

inline Color Graphic::drawColor() const { return multiply(color, *tint_); }

} // namespace engine
