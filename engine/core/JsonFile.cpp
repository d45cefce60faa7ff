#include "engine/core/JsonFile.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The length of the UTF-8 sequence that starts `text` at `i`, or 0 when the bytes there are not one.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    if (lead >= 0xc2 && lead <= 0xdf) n = 2;
    else if (lead >= 0xe0 && lead <= 0xef) n = 3;
    else if (lead >= 0xf0 && lead <= 0xf4) n = 4;
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return 0;
    return n;
}

// The length of the well-formed UTF-8 sequence at `p` (none shorter, no surrogate, at most
// U+10FFFF: what the library's lexer takes), or 0.
std::size_t wellFormedUtf8(const char* p, const char* end) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(p[k]); };
    const auto lead = at(0);
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xbf; // the range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) n = 2;
    else if (lead >= 0xe0 && lead <= 0xef) {
        n = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        n = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    }
    if (n == 0 || std::size_t(end - p) < n || at(1) < low || at(1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((at(k) & 0xc0) != 0x80) return 0;
    return n;
}

// Recursive descent over the text, building the library's own values. Every method returns
// false where the text leaves this reader's ground; the caller then gives up the whole text.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool document(nlohmann::json& out) {
        if (!value(out, 0)) return false;
        skipSpace();
        return p_ == end_;
    }

private:
    using Json = nlohmann::json;

    bool more() const { return p_ != end_; }
    bool at(char c) const { return p_ != end_ && *p_ == c; }
    bool digit() const { return p_ != end_ && *p_ >= '0' && *p_ <= '9'; }
    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool value(Json& out, int depth) {
        skipSpace();
        if (!more()) return false;
        switch (*p_) {
        case '{': return object(out, depth);
        case '[': return array(out, depth);
        case '"': {
            std::string s;
            if (!string(s)) return false;
            out = std::move(s);
            return true;
        }
        case 't': out = true; return word("true");
        case 'f': out = false; return word("false");
        case 'n': out = nullptr; return word("null");
        default: return number(out);
        }
    }

    bool word(std::string_view w) {
        if (std::size_t(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }

    // `depth` counts the lists and objects around this one.
    bool object(Json& out, int depth) {
        if (depth >= kMaxJsonDepth) return false;
        ++p_;
        out = Json(Json::value_t::object);
        auto& members = out.get_ref<Json::object_t&>();
        skipSpace();
        if (closing('}')) return true;
        for (;;) {
            skipSpace();
            std::string key;
            if (!at('"') || !string(key)) return false;
            skipSpace();
            if (!at(':')) return false;
            ++p_;
            // A key given twice keeps its last value, as with the library's parser.
            if (!value(members[std::move(key)], depth + 1)) return false;
            if (!nextItem()) return closing('}');
        }
    }

    bool array(Json& out, int depth) {
        if (depth >= kMaxJsonDepth) return false;
        ++p_;
        out = Json(Json::value_t::array);
        auto& items = out.get_ref<Json::array_t&>();
        skipSpace();
        if (closing(']')) return true;
        for (;;) {
            if (!value(items.emplace_back(), depth + 1)) return false;
            if (!nextItem()) return closing(']');
        }
    }

    // After an item: whether a comma follows (passed over).
    bool nextItem() {
        skipSpace();
        if (!at(',')) return false;
        ++p_;
        return true;
    }

    bool closing(char c) {
        if (!at(c)) return false;
        ++p_;
        return true;
    }

    bool string(std::string& out) {
        ++p_; // the opening quote
        const char* run = p_;
        while (more()) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                out.append(run, p_);
                if (!escape(out)) return false;
                run = p_;
            } else if (c < 0x20) {
                return false;
            } else if (c < 0x80) {
                ++p_;
            } else if (std::size_t n = wellFormedUtf8(p_, end_)) {
                p_ += n;
            } else {
                return false;
            }
        }
        return false;
    }

    bool escape(std::string& out) {
        ++p_; // the backslash
        if (!more()) return false;
        constexpr std::string_view from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
        const std::size_t k = from.find(*p_);
        if (k == std::string_view::npos) return false; // \u among them
        out += to[k];
        ++p_;
        return true;
    }

    // JSON's own grammar; a whole number is unsigned unless negative, as the library keeps it.
    bool number(Json& out) {
        const char* start = p_;
        const bool negative = at('-');
        if (negative) ++p_;
        if (at('0')) ++p_;
        else if (!digits()) return false;
        bool whole = true;
        if (at('.')) {
            ++p_;
            whole = false;
            if (!digits()) return false;
        }
        if (at('e') || at('E')) {
            ++p_;
            whole = false;
            if (at('+') || at('-')) ++p_;
            if (!digits()) return false;
        }
        if (whole) return negative ? parsed<std::int64_t>(start, out) : parsed<std::uint64_t>(start, out);
        return parsed<double>(start, out);
    }

    bool digits() {
        if (!digit()) return false;
        while (digit()) ++p_;
        return true;
    }

    // The number from `start` to here; out of range it is left to the library.
    template <class N> bool parsed(const char* start, Json& out) {
        N n{};
        const auto [end, ec] = std::from_chars(start, p_, n);
        if (ec != std::errc() || end != p_) return false;
        if constexpr (std::is_floating_point_v<N>)
            if (!std::isfinite(n)) return false;
        out = n;
        return true;
    }

    const char* p_;
    const char* end_;
};

} // namespace

std::optional<nlohmann::json> readPlainJson(std::string_view text) {
    nlohmann::json doc;
    if (!PlainReader(text).document(doc)) return std::nullopt;
    return doc;
}

bool mayNestTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i; // the escaped character cannot end the string
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (depth >= kMaxJsonDepth) return true;
            ++depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

std::string excerpt(std::string_view text, std::size_t max) {
    constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (out.size() >= max) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            out += text[i++];
        } else if (std::size_t n = byte >= 0x80 ? utf8Length(text, i) : 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
            ++i;
        }
    }
    return out;
}

} // namespace engine
