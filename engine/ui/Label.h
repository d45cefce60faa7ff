#pragma once
// Label: rich text in a UI rectangle — font by name (assets/settings/fonts.json), size, colour,
// alignment, wrapping, the tags of RichText.h, right-to-left and mixed-direction text shaped by
// HarfBuzz, and links a click can ask for.
//
//   text / font / fontSize / color (Graphic) / alignment / wrap
//   linkAt(screenPoint)   the id of the <link="id"> under a screen point, if any
//   preferredSize()       the laid-out text's size, canvas units
//   layout()              the current lines and shaped runs (pixels at the canvas's scale)
//
// Layout and the rendered texture are cached; the layout is redone when text, font, size,
// alignment, wrapping, width or canvas scale change, the pixels when the colour does too (alpha
// changes need neither). Layout works headless; pixels are made only for a back end that shows them.

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <array>
#include <optional>
#include <string>

namespace engine {

class Label : public Graphic {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    friend constexpr std::array<const char*, 9> enumNames(Alignment) {
        return {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};
    }

    std::string text;                          ///< with rich-text tags
    std::string font = "standard";             ///< a name from the font table
    float fontSize = 32;                       ///< canvas units per em
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;                          ///< break lines to fit the rectangle's width

    std::optional<std::string> linkAt(Vec2 screenPoint) const;
    /// Canvas units.
    Vec2 preferredSize() const;
    /// Null when no fonts are to be had (no UiSystem).
    const TextLayout* layout() const;

    void draw(const UiDrawContext& context) override;

    static void describe(TypeBuilder<Label>& t);

private:
    struct Key {
        std::string text, font;
        float fontSize = 0, scale = 0, width = 0;
        Alignment alignment{};
        bool wrap = false;
        uint64_t fonts = 0; // the font library's serial
    };
    struct Cache {
        bool valid = false;
        Key key;
        TextLayout layout;
        Bitmap pixels;
        bool pixelsValid = false;
        Color pixelsColor;
    };
    const TextLayout* layoutFor(float scale, float width) const;
    /// Top of the text block in the rectangle's space, canvas units.
    float blockTop(const FloatRect& rect, float scale) const;
    float canvasScale() const;

    mutable RuntimeOnly<Cache> cache_;
};

} // namespace engine
