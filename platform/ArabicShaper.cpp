/*
 * Rewrites a UTF-8 text in one left-to-right pass. At each position shape tries a markup tag
 * first, then a digit to convert, and only then decodes one code point to decide whether to drop
 * it. Whatever is kept is copied from the input bytes, so malformed bytes come through unchanged.
 * No state is held between calls.
 */
#include "platform/ArabicShaper.h"

#include <algorithm>

namespace platform {

namespace {

// A tag is '<', up to this many bytes without another '<' or a line break, then '>'.
constexpr size_t kLongestTag = 80;

// Length of the tag including both brackets, or 0 for none: "<b>" gives 3. The limit counts the
// '<' too, so a '>' is found at offset 79 at the latest.
size_t tagLength(std::string_view text, size_t at) {
    const size_t limit = std::min(text.size(), at + kLongestTag);
    for (size_t k = at + 1; k < limit; ++k) {
        if (text[k] == '>') return k + 1 - at;
        if (text[k] == '<' || text[k] == '\n') return 0;
    }
    return 0;
}

// The code point at `at` and its length in bytes; a bad byte reads as itself, one byte long.
char32_t decode(std::string_view s, size_t at, size_t& bytes) {
    const auto b0 = static_cast<unsigned char>(s[at]);
    // Checks the bounds before reading, so a sequence cut off by the end of the text falls through
    // to the one-byte case.
    auto cont = [&](size_t k) { return at + k < s.size() && (static_cast<unsigned char>(s[at + k]) & 0xC0) == 0x80; };
    auto bits = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[at + k]) & 0x3F); };
    if (b0 >= 0xC2 && b0 < 0xE0 && cont(1)) {
        bytes = 2;
        // Bytes D9 8B: 0x19 << 6 is 0x640, and 0x0B makes it U+064B, a diacritic.
        return (char32_t(b0 & 0x1F) << 6) | bits(1);
    }
    if (b0 >= 0xE0 && b0 < 0xF0 && cont(1) && cont(2)) {
        bytes = 3;
        return (char32_t(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
    }
    if (b0 >= 0xF0 && b0 < 0xF5 && cont(1) && cont(2) && cont(3)) {
        bytes = 4;
        return (char32_t(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
    }
    bytes = 1;
    return b0;
}

// Writes two or three bytes only, so `c` must lie between 0x80 and 0xFFFF. The digit 5 arrives as
// U+0665 and leaves as D9 A5.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}

} // namespace

bool DesktopArabicShaper::isDiacritic(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) ||
           c == 0x06E7 || c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

std::string DesktopArabicShaper::shape(std::string_view text, bool keepDiacritics, bool hinduDigits) {
    std::string out;
    // A converted digit grows from one byte to two and nothing else grows, so twice the input is
    // enough.
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            // Without a closing '>' the '<' is copied as plain text, and digits after it are
            // converted.
            if (const size_t tag = tagLength(text, i)) {
                out.append(text.substr(i, tag));
                i += tag;
                continue;
            }
        }
        if (hinduDigits && text[i] >= '0' && text[i] <= '9') {
            appendUtf8(out, U'\u0660' + static_cast<char32_t>(text[i] - '0'));
            ++i;
            continue;
        }
        size_t bytes = 1;
        const char32_t c = decode(text, i, bytes);
        if (keepDiacritics || !isDiacritic(c)) out.append(text.substr(i, bytes));
        i += bytes;
    }
    return out;
}

ArabicShaper& arabicShaper() {
    static DesktopArabicShaper desktop;
    return desktop;
}

} // namespace platform
