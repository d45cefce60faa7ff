#pragma once
// WorldLabel: rich text drawn in the world, inside a camera's view, with the same layout as the
// UI Label (font by name, the tags of RichText.h, shaping) — for names placed on a map. Taps
// find it through a 2D collider on the same object (Physics2D::overlapPoint).
//
//   text / font / fontSize (world units per em) / color / sortingOrder (Renderer)
//   size()     the laid-out text's size, world units (zero without fonts)
//
// The text is centred on the object's position and follows its scale and rotation. It is laid
// out at kPixelsPerUnit pixels per world unit; layout works headless, pixels are made only for a
// back end that shows them.

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {

template <class T> class TypeBuilder;

class WorldLabel : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 64;

    std::string text;               ///< with rich-text tags
    std::string font = "standard";  ///< a name from the font table
    float fontSize = 1;             ///< world units per em
    Color color = Color::white();

    Vec2 size() const;
    Bounds bounds() const override;
    void draw(RenderBatch& batch) const override;

    static void describe(TypeBuilder<WorldLabel>& t);

private:
    struct Cache {
        bool valid = false;
        std::string text, font;
        float fontSize = 0;
        uint64_t fonts = 0;
        TextLayout layout;
        Bitmap pixels;
        bool pixelsValid = false;
        Color pixelsColor;
    };
    const TextLayout* layout() const;
    mutable RuntimeOnly<Cache> cache_;
};

} // namespace engine
