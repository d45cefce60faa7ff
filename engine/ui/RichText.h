#pragma once
// RichText: a label's text with its markup taken out — the plain characters and the styled
// spans that cover them.
//
//   RichText::parse(markup)      tags: <b>…</b>, <color=#rrggbb>…</color> (or #rrggbbaa, quotes
//                                allowed), <size=N>…</size> (font size units), <link="id">…</link>
//   TextStyle                    what a span carries; unset colour/size mean the label's own
//   decodeUtf8 / encodeUtf8      between UTF-8 and code points (bad bytes read as U+FFFD)
//
// Tags nest. Anything that is not a well-formed known tag — an unknown name, a bad value, a
// closing tag with nothing open — stays in the text as written.

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    bool bold = false;
    std::optional<Color> color; ///< empty: the label's colour
    std::optional<float> size;  ///< font size units; empty: the label's size
    std::string link;           ///< link id; empty: not a link
    bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
    size_t begin = 0; ///< first code point
    size_t end = 0;   ///< one past the last
    TextStyle style;
};

struct RichText {
    std::u32string text;         ///< the characters shown
    std::vector<TextSpan> spans; ///< in order, covering `text` without gaps (none when it is empty)

    static RichText parse(std::string_view markup);
    /// The style of the code point at `index`.
    const TextStyle& styleAt(size_t index) const;

    static std::u32string decodeUtf8(std::string_view utf8);
    static std::string encodeUtf8(std::u32string_view text);
};

} // namespace engine
