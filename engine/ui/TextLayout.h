#pragma once
// TextLayout: rich text broken into lines and shaped runs, in pixels — what a label measures,
// draws and hit-tests links with.
//
//   TextLayout::build(text, settings)   paragraphs split at '\n'; each paragraph's directions
//                                       from fribidi's bidi algorithm; lines broken where the
//                                       Unicode line-breaking rules (libunibreak) allow, to fit
//                                       the wrap width
//   TextRun        one piece of a line shaped in one call: one font, one direction, one script
//   rasterize()    the block as RGBA pixels (runs rendered by SDL2_ttf, shaped by HarfBuzz)
//   linkAt()       the link id of the run under a point
//
// Runs are in visual order, left to right; a right-to-left run's characters are handed to
// HarfBuzz in logical order with the direction set, so it joins and orders them itself.
// Characters the requested font lacks are taken from the standard font. Pixel coordinates run
// from the top-left corner of the label's rectangle, y down.

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/RichText.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary;

struct TextRun {
    std::string utf8;            ///< the characters, logical order
    TTF_Font* font = nullptr;
    bool rightToLeft = false;
    std::array<char, 5> script{}; ///< ISO 15924 tag ("Arab", "Deva", "Latn", ...)
    std::optional<Color> color;  ///< from a colour tag; empty: the label's colour
    std::string link;            ///< link id, or empty
    size_t first = 0;            ///< first code point in the plain text
    size_t count = 0;            ///< code points
    float x = 0;                 ///< left edge, pixels from the rectangle's left
    float width = 0;             ///< advance, pixels
};

struct TextLine {
    std::vector<TextRun> runs; ///< visual order
    float x = 0;               ///< left edge of the line after alignment, pixels
    float y = 0;               ///< top, pixels below the block's top
    float width = 0;           ///< pixels
    float ascent = 0;          ///< baseline below the top, pixels
    float height = 0;          ///< pixels
};

class TextLayout {
public:
    struct Settings {
        FontLibrary* fonts = nullptr;
        std::string font;       ///< the label's font name
        float pixelSize = 16;   ///< the label's font size in pixels (tags' sizes scale with `sizeScale`)
        float sizeScale = 1;    ///< pixels per font size unit
        float boxWidth = 0;     ///< the rectangle's width, pixels (alignment)
        bool wrap = false;      ///< break lines to fit boxWidth
        float alignX = 0;       ///< 0 left, 0.5 centre, 1 right
    };

    /// Blocks wider or taller than this many pixels are not rasterised (no texture could hold them).
    static constexpr int kMaxPixels = 8192;

    static TextLayout build(const RichText& text, const Settings& settings);

    std::vector<TextLine> lines;
    float left = 0;   ///< leftmost line edge, pixels from the rectangle's left
    float width = 0;  ///< from `left` to the rightmost line edge, pixels
    float height = 0; ///< all lines, pixels

    /// The block from `left` to `left + width` and from the top down, every run drawn in its colour
    /// (untagged runs in `color`); alpha is the tags' (the label's own alpha is applied when drawn).
    /// Empty when the block is empty or larger than kMaxPixels.
    Bitmap rasterize(Color color) const;
    /// The link of the run under `point` (pixels from the block's top-left corner, y down).
    std::optional<std::string> linkAt(Vec2 point) const;
};

} // namespace engine
