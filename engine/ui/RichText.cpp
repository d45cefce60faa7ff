/*
 * Turns tag markup into plain code points plus the styled spans that cover them. parse() walks the
 * markup from '<' to '<', sending plain stretches through decodeUtf8() and tag bodies to a
 * TagStack, which reports whether it accepted them. An accepted tag changes only the current
 * style; a rejected one is put back into the text, so no input makes parsing fail. Span bounds
 * count code points, not bytes, because they are taken from the decoded text.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {

namespace {

// Takes the value with or without surrounding quotes. Only the lengths 7 (#rrggbb) and 9
// (#rrggbbaa) pass.
std::optional<Color> parseHexColor(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    // Alpha starts at 1 and is overwritten only by the nine-character form: with seven characters
    // the loop reads at offsets 1, 3 and 5 and stops.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
        unsigned value = 0;
        const char* p = v.data() + 1 + i * 2;
        auto [end, ec] = std::from_chars(p, p + 2, value, 16);
        // Checking `end` rejects a pair whose second character is no hex digit, such as "f-",
        // where from_chars succeeds after one character.
        if (ec != std::errc() || end != p + 2) return std::nullopt;
        c[i] = static_cast<float>(value) / 255.f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

std::optional<float> parseSize(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    float value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The whole value must be the number, so "12px" is refused, as are zero and negative sizes.
    if (ec != std::errc() || end != v.data() + v.size() || value <= 0) return std::nullopt;
    return value;
}

std::optional<std::string> parseLink(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty()) return std::nullopt;
    return std::string(v);
}

// The open tags, innermost last; the current style is read from them.
struct TagStack {
    // A count rather than a flag, so that <b><b>x</b>y</b> keeps y bold. Each kind of tag has its
    // own store, so closing one kind never disturbs another, even when tags overlap.
    int bold = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<std::string> links;

    TextStyle style() const {
        TextStyle s;
        s.bold = bold > 0;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        if (!links.empty()) s.link = links.back();
        return s;
    }

    // Applies `tag` (the text between < and >); false when it is not a tag we know.
    bool apply(std::string_view tag) {
        if (tag == "b") return ++bold, true;
        if (tag == "/b") return bold > 0 ? (--bold, true) : false;
        if (tag == "/color") return pop(colors);
        if (tag == "/size") return pop(sizes);
        if (tag == "/link") return pop(links);
        const size_t eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        // Splits at the first '=', so a link id may itself contain one.
        const std::string_view name = tag.substr(0, eq), value = tag.substr(eq + 1);
        if (name == "color") return push(colors, parseHexColor(value));
        if (name == "size") return push(sizes, parseSize(value));
        if (name == "link") return push(links, parseLink(value));
        return false;
    }

    template <class T> static bool pop(std::vector<T>& v) {
        if (v.empty()) return false;
        v.pop_back();
        return true;
    }
    template <class T> static bool push(std::vector<T>& v, std::optional<T> value) {
        if (!value) return false;
        v.push_back(*value);
        return true;
    }
};

} // namespace

RichText RichText::parse(std::string_view markup) {
    RichText out;
    TagStack tags;
    TextStyle current;
    // Appends text in the current style. Joining a neighbour of equal style keeps the spans
    // minimal: "a<b></b>b" gives one span, 0 to 2. Returning early on empty text means no empty
    // span is ever stored.
    auto append = [&](std::string_view plain) {
        std::u32string chars = decodeUtf8(plain);
        if (chars.empty()) return;
        const size_t begin = out.text.size();
        out.text += chars;
        if (!out.spans.empty() && out.spans.back().style == current) out.spans.back().end = out.text.size();
        else out.spans.push_back({begin, out.text.size(), current});
    };
    size_t i = 0;
    while (i < markup.size()) {
        const size_t open = markup.find('<', i);
        if (open == std::string_view::npos) {
            append(markup.substr(i));
            break;
        }
        append(markup.substr(i, open - i));
        const size_t close = markup.find('>', open + 1);
        const size_t nextOpen = markup.find('<', open + 1);
        // A tag must close before the next '<'. In "1 < 2 <b>x</b>" the first '<' therefore stays
        // a character and the scan still finds <b> after it.
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen) &&
            tags.apply(markup.substr(open + 1, close - open - 1))) {
            current = tags.style();
            i = close + 1;
        } else {
            append(markup.substr(open, 1)); // a '<' that opens no tag we know is just a character
            i = open + 1;
        }
    }
    return out;
}

const TextStyle& RichText::styleAt(size_t index) const {
    static const TextStyle plain;
    for (const TextSpan& s : spans)
        if (index >= s.begin && index < s.end) return s.style;
    // Reached for an index past the end; the static object keeps the returned reference valid.
    return plain;
}

std::u32string RichText::decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell how many continuation bytes follow, or -1 when it cannot
        // start a character. E2 82 AC has two: cp goes from 0x2 to 0x82 to 0x20AC.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc >> 6) == 0x2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Skips only one byte, so a valid character right after a broken sequence is still
            // read.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Expects code points as decodeUtf8() yields them: no surrogates and nothing above 0x10FFFF. Each
// byte after the first carries six bits, so 0x20AC becomes E2 82 AC.
std::string RichText::encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace engine
