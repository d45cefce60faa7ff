/*
 * Turns a RichText into positioned lines of runs, then draws them or finds the link under a point.
 * build() cuts the text at '\n' and hands each piece to a Paragraph, which first resolves line
 * breaks, bidi levels, scripts and fonts for every character. Its lines() then wraps words, cuts
 * each line into runs that shape alike and puts them in visual order. build() stacks and aligns
 * the lines, and rasterize() and linkAt() read that result. Direction and script are settings held
 * by the font object, so prepare() has to run before each measuring or rendering call.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>
#include <fribidi.h>
#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// The script HarfBuzz should shape a character with; null for characters of every script
// (spaces, digits, punctuation, marks), which take the script of their neighbours.
const char* scriptOf(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the Latin letters
    // but belong to no script.
    if (in(c, 'A', 'Z') || in(c, 'a', 'z') || (in(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || in(c, 0x1E00, 0x1EFF))
        return "Latn";
    if (in(c, 0x370, 0x3FF)) return "Grek";
    if (in(c, 0x400, 0x52F)) return "Cyrl";
    if (in(c, 0x590, 0x5FF)) return "Hebr";
    if (in(c, 0x600, 0x6FF) || in(c, 0x750, 0x77F) || in(c, 0x8A0, 0x8FF) || in(c, 0xFB50, 0xFDFF) || in(c, 0xFE70, 0xFEFF))
        return "Arab";
    if (in(c, 0x900, 0x97F) || in(c, 0xA8E0, 0xA8FF)) return "Deva";
    if (in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xA960, 0xA97F) || in(c, 0xAC00, 0xD7FF)) return "Hang";
    if (in(c, 0x3040, 0x309F)) return "Hira";
    if (in(c, 0x30A0, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0xFF66, 0xFF9F)) return "Kana";
    if (in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) || in(c, 0x20000, 0x3FFFF)) return "Hani";
    return nullptr;
}

// Spaces that may be dropped at the end of a line. The no-break space is not among them.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Characters that belong to whatever surrounds them: they never pick a font of their own.
bool followsNeighbour(char32_t c) {
    return c <= 0x20 || in(c, 0x300, 0x36F) || in(c, 0x200B, 0x200F) || in(c, 0x2028, 0x202E) || in(c, 0x2060, 0x2069);
}

// What decides how one character is shaped; neighbours that agree in all of it form one run.
struct CharInfo {
    size_t span = 0;
    int level = 0;
    // Stays in place when the paragraph holds no character with a script, as in "123".
    const char* script = "Latn";
    TTF_Font* font = nullptr;
};

// The span is compared even where fonts match, because a run carries a single colour and link.
bool sameRun(const CharInfo& a, const CharInfo& b) {
    return a.span == b.span && a.level == b.level && a.font == b.font && std::strcmp(a.script, b.script) == 0;
}

// Fonts may be shared between runs, so the previous caller's direction and script would otherwise
// still apply.
void prepare(TTF_Font* font, bool rightToLeft, const char* script) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script);
}

// One paragraph (no '\n') being laid out.
class Paragraph {
public:
    // Keeps references to the text and settings, so both must outlive the object. The order of the
    // steps matters: scripts are chosen by comparing levels, and fonts by comparing levels and
    // scripts.
    Paragraph(const RichText& text, size_t begin, size_t end, const TextLayout::Settings& s)
        : text_(text), begin_(begin), end_(end), settings_(s) {
        const size_t n = end - begin;
        info_.resize(n);
        resolveBreaks();
        resolveLevels();
        resolveScripts();
        resolveFonts();
    }

    TTF_Font* baseFont() const { return base_; }

    // Fills lines greedily, one unbreakable stretch [w0, w1) at a time.
    std::vector<TextLine> lines() {
        std::vector<TextLine> out;
        // An empty paragraph still gives a line, with the base font's height, so blank lines take
        // up room.
        if (begin_ == end_) {
            TextLine empty;
            metrics(empty);
            out.push_back(std::move(empty));
            return out;
        }
        size_t lineStart = begin_;
        float lineWidth = 0;
        size_t w0 = begin_;
        while (w0 < end_) {
            size_t w1 = w0 + 1;
            while (w1 < end_ && !breakBefore(w1)) ++w1;
            size_t trim = w1;
            while (trim > w0 && isSpace(text_.text[trim - 1])) --trim;
            // Trailing spaces do not count towards the fit. In a box 100 wide, a line at 60 takes
            // a word of 38 with a space of 5, since 98 fits; the line then stands at 103 and the
            // next word wraps.
            const float body = measure(w0, trim), trailing = measure(trim, w1);
            // Requiring w0 > lineStart gives a word wider than the box a line of its own, where it
            // sticks out, instead of pushing an empty line before it.
            if (settings_.wrap && w0 > lineStart && lineWidth + body > settings_.boxWidth) {
                out.push_back(line(lineStart, w0));
                lineStart = w0;
                lineWidth = 0;
            }
            lineWidth += body + trailing;
            w0 = w1;
        }
        out.push_back(line(lineStart, end_));
        return out;
    }

private:
    CharInfo& at(size_t i) { return info_[i - begin_]; }

    // The Unicode line-breaking rules: between CJK characters but never before closing
    // punctuation or after an opening bracket, and never inside a Latin word.
    void resolveBreaks() {
        // The static initializer runs the library's setup once, before its first use.
        static const bool ready = (init_linebreak(), true);
        (void)ready;
        const size_t n = end_ - begin_;
        breaks_.assign(n, LINEBREAK_NOBREAK);
        static_assert(sizeof(utf32_t) == sizeof(char32_t));
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text_.text.data() + begin_), n, nullptr, breaks_.data());
    }

    // Gives each character its embedding level: even levels read left to right, odd ones right to
    // left.
    void resolveLevels() {
        const size_t n = end_ - begin_;
        const auto* chars = reinterpret_cast<const FriBidiChar*>(text_.text.data() + begin_);
        std::vector<FriBidiCharType> types(n);
        std::vector<FriBidiBracketType> brackets(n);
        std::vector<FriBidiLevel> levels(n, 0);
        fribidi_get_bidi_types(chars, static_cast<FriBidiStrIndex>(n), types.data());
        fribidi_get_bracket_types(chars, static_cast<FriBidiStrIndex>(n), types.data(), brackets.data());
        FriBidiParType direction = FRIBIDI_PAR_ON; // from the first strong character
        // A result of zero means failure; the paragraph is then treated as left to right
        // throughout.
        if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(n),
                                                 &direction, levels.data()))
            std::fill(levels.begin(), levels.end(), 0);
        for (size_t i = 0; i < n; ++i) info_[i].level = levels[i];
    }

    TTF_Font* fontFor(const TextStyle& style, const std::string& name) const {
        // A size from a tag is in font size units and needs scaling, while pixelSize is already in
        // pixels: size 20 at a scale of 1.5 asks for 30 pixels.
        const float px = style.size ? *style.size * settings_.sizeScale : settings_.pixelSize;
        return settings_.fonts->get(name, static_cast<int>(std::lround(px)), style.bold);
    }

    void resolveFonts() {
        size_t span = 0;
        // Supplies the metrics of lines that have no runs.
        base_ = settings_.fonts->get(settings_.font, static_cast<int>(std::lround(settings_.pixelSize)), false);
        std::vector<bool> neutral(end_ - begin_);
        // Spans are in order, so the index only moves forward. It stops at the last span and so
        // stays valid.
        for (size_t i = begin_; i < end_; ++i) {
            while (span + 1 < text_.spans.size() && text_.spans[span].end <= i) ++span;
            static const TextStyle plain;
            const TextStyle& style = text_.spans.empty() ? plain : text_.spans[span].style;
            CharInfo& c = at(i);
            c.span = span;
            const char32_t ch = text_.text[i];
            c.font = fontFor(style, settings_.font);
            neutral[i - begin_] = followsNeighbour(ch);
            // A character the chosen font lacks goes to the standard font, but only if that one
            // has it; otherwise the chosen font stays.
            if (!neutral[i - begin_] && c.font && !TTF_GlyphIsProvided32(c.font, ch)) {
                TTF_Font* standard = fontFor(style, FontLibrary::standardName);
                if (standard && TTF_GlyphIsProvided32(standard, ch)) c.font = standard;
            }
        }
        // Spaces and marks shape with a neighbour in the same style, direction and script: the
        // character before them, else the one after.
        for (size_t i = begin_; i < end_; ++i) {
            if (!neutral[i - begin_]) continue;
            CharInfo& c = at(i);
            auto alike = [&](const CharInfo& o) { return o.span == c.span && o.level == c.level && std::strcmp(o.script, c.script) == 0; };
            size_t n = i + 1;
            while (n < end_ && neutral[n - begin_]) ++n;
            // Going left to right, the character before already has its final font, so a font
            // carries through a whole row of spaces. Without this, a space between two words in
            // the fallback font would split them into three runs.
            if (i > begin_ && alike(at(i - 1))) c.font = at(i - 1).font;
            else if (n < end_ && alike(at(n))) c.font = at(n).font;
            else if (i > begin_ && at(i - 1).span == c.span) c.font = at(i - 1).font;
        }
    }

    // Neutral characters (spaces, digits, punctuation) take the script of a neighbour in the same
    // direction, the one before them first, so they shape with the word they belong to.
    void resolveScripts() {
        std::vector<const char*> own(end_ - begin_);
        for (size_t i = begin_; i < end_; ++i) own[i - begin_] = scriptOf(text_.text[i]);
        const char* previous = nullptr;
        int previousLevel = -1;
        for (size_t i = begin_; i < end_; ++i) {
            CharInfo& c = at(i);
            if (const char* s = own[i - begin_]) {
                c.script = previous = s;
                previousLevel = c.level;
                continue;
            }
            size_t n = i + 1;
            while (n < end_ && !own[n - begin_]) ++n;
            const char* next = n < end_ ? own[n - begin_] : nullptr;
            // The script before wins unless the next one shares this character's level and the
            // previous one does not. In "abc 123" nothing with a script follows, so the space and
            // digits become "Latn" and all of it can shape as one run.
            if (previous && (previousLevel == c.level || !next || at(n).level != c.level)) c.script = previous;
            else if (next) c.script = next;
        }
    }

    // Spaces stay with the word before them: the rules allow a break after a space, not before.
    bool breakBefore(size_t i) const { return breaks_[i - 1 - begin_] == LINEBREAK_ALLOWBREAK; }

    // Calls f(first, last) for each stretch of [a, b) that shapes as one run.
    template <class F> void forEachPiece(size_t a, size_t b, F&& f) {
        while (a < b) {
            size_t e = a + 1;
            while (e < b && sameRun(at(e), at(a))) ++e;
            f(a, e);
            a = e;
        }
    }

    // [a, b) must be non-empty and a single run, since only the first character's font, level and
    // script are used. A missing font or a failed measurement counts as width 0.
    float pieceWidth(size_t a, size_t b, std::string* utf8Out = nullptr) {
        const CharInfo& c = at(a);
        std::string utf8 = RichText::encodeUtf8(std::u32string_view(text_.text).substr(a, b - a));
        int w = 0, h = 0;
        if (c.font) {
            prepare(c.font, c.level % 2 == 1, c.script);
            if (TTF_SizeUTF8(c.font, utf8.c_str(), &w, &h) != 0) w = 0;
        }
        if (utf8Out) *utf8Out = std::move(utf8);
        return static_cast<float>(w);
    }

    float measure(size_t a, size_t b) {
        float w = 0;
        forEachPiece(a, b, [&](size_t p, size_t q) { w += pieceWidth(p, q); });
        return w;
    }

    // SDL_ttf gives descents as negative numbers, hence the minimum and the subtraction: ascent 12
    // and descent -4 need 16, which wins over a line skip of 15.
    void metrics(TextLine& line) const {
        float ascent = 0, descent = 0, skip = 0;
        auto take = [&](TTF_Font* f) {
            if (!f) return;
            ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(f)));
            descent = std::min(descent, static_cast<float>(TTF_FontDescent(f)));
            skip = std::max(skip, static_cast<float>(TTF_FontLineSkip(f)));
        };
        if (line.runs.empty()) take(base_);
        for (const TextRun& r : line.runs) take(r.font);
        line.ascent = ascent;
        line.height = std::max(skip, ascent - descent);
    }

    // Builds the line for [a, b) without its trailing spaces, which would otherwise shift
    // right-aligned or centred text. A line of spaces alone ends up with no runs and width 0.
    TextLine line(size_t a, size_t b) {
        while (b > a && isSpace(text_.text[b - 1])) --b;
        TextLine out;
        std::vector<int> levels;
        forEachPiece(a, b, [&](size_t p, size_t q) {
            TextRun r;
            const CharInfo& c = at(p);
            r.font = c.font;
            r.rightToLeft = c.level % 2 == 1;
            // Script tags are four letters. rasterize() passes this array on as a C string, so a
            // zero has to follow them.
            std::memcpy(r.script.data(), c.script, 4);
            if (!text_.spans.empty()) {
                const TextStyle& style = text_.spans[c.span].style;
                r.color = style.color;
                r.link = style.link;
            }
            // An index into the whole text, not into the paragraph.
            r.first = p;
            r.count = q - p;
            r.width = pieceWidth(p, q, &r.utf8);
            out.runs.push_back(std::move(r));
            levels.push_back(c.level);
        });
        // Runs were collected in reading order; x can be handed out only once they stand in visual
        // order.
        reorder(out.runs, levels);
        float x = 0;
        for (TextRun& r : out.runs) {
            r.x = x;
            x += r.width;
        }
        out.width = x;
        metrics(out);
        return out;
    }

    // Rule L2 of the bidi algorithm on whole runs: from the highest level down to the lowest odd
    // one, reverse every stretch of runs at that level or above.
    static void reorder(std::vector<TextRun>& runs, std::vector<int>& levels) {
        if (runs.size() < 2) return;
        const int highest = *std::max_element(levels.begin(), levels.end());
        int lowestOdd = *std::min_element(levels.begin(), levels.end());
        if (lowestOdd % 2 == 0) ++lowestOdd;
        // Runs A to E at levels 0 1 2 1 0: level 2 reverses C alone, level 1 reverses B C D,
        // giving A D C B E. With all levels 0 the loop does not run.
        for (int level = highest; level >= lowestOdd; --level) {
            for (size_t i = 0; i < runs.size();) {
                if (levels[i] < level) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < runs.size() && levels[j] >= level) ++j;
                std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(j));
                // The levels move along with their runs, or the next pass would compare the wrong
                // ones.
                std::reverse(levels.begin() + static_cast<long>(i), levels.begin() + static_cast<long>(j));
                i = j;
            }
        }
    }

    const RichText& text_;
    size_t begin_, end_;
    const TextLayout::Settings& settings_;
    std::vector<CharInfo> info_;
    std::vector<char> breaks_; ///< after each character: a LINEBREAK_* value
    TTF_Font* base_ = nullptr;
};

// Straight-alpha "over" of one pixel.
void blend(uint8_t* dst, float r, float g, float b, float a) {
    // Read before anything is written, as all three colour channels need the old alpha.
    const float da = dst[3] / 255.f;
    const float outA = a + da * (1 - a);
    if (outA <= 0) return;
    // Dividing by the resulting alpha keeps the stored colour unmultiplied. White at 0.5 over
    // opaque black gives 128; over an empty pixel it stays white.
    auto mix = [&](float s, uint8_t d) { return static_cast<uint8_t>(std::lround((s * a + d / 255.f * da * (1 - a)) / outA * 255.f)); };
    dst[0] = mix(r, dst[0]);
    dst[1] = mix(g, dst[1]);
    dst[2] = mix(b, dst[2]);
    dst[3] = static_cast<uint8_t>(std::lround(outA * 255.f));
}

} // namespace

// Without fonts or text the result has no lines.
TextLayout TextLayout::build(const RichText& text, const Settings& settings) {
    TextLayout out;
    if (!settings.fonts || text.text.empty()) return out;
    size_t begin = 0;
    // The <= lets a final '\n' open one more, empty line: "a\n" gives two lines.
    while (begin <= text.text.size()) {
        size_t end = text.text.find(U'\n', begin);
        if (end == std::u32string::npos) end = text.text.size();
        Paragraph p(text, begin, end, settings);
        for (TextLine& l : p.lines()) out.lines.push_back(std::move(l));
        begin = end + 1;
    }
    float y = 0, right = 0;
    out.left = out.lines.empty() ? 0 : std::numeric_limits<float>::max();
    for (TextLine& l : out.lines) {
        l.y = y;
        y += l.height;
        // alignX is the share of the spare room put on the left: 0.5 with a line of 120 in a box
        // of 200 gives 40. A line of 240 gives -20, which is why `left` is tracked.
        l.x = settings.alignX * (settings.boxWidth - l.width);
        // Run positions change here from line-relative to box-relative, which rasterize() and
        // linkAt() rely on.
        for (TextRun& r : l.runs) r.x += l.x;
        out.left = std::min(out.left, l.x);
        right = std::max(right, l.x + l.width);
    }
    out.width = std::max(0.f, right - out.left);
    out.height = y;
    return out;
}

Bitmap TextLayout::rasterize(Color color) const {
    Bitmap out;
    out.width = static_cast<int>(std::ceil(width));
    out.height = static_cast<int>(std::ceil(height));
    // An empty or oversized layout yields an empty bitmap.
    if (out.width <= 0 || out.height <= 0 || out.width > kMaxPixels || out.height > kMaxPixels) return Bitmap{};
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    for (const TextLine& line : lines)
        for (const TextRun& run : line.runs) {
            if (!run.font || run.utf8.empty()) continue;
            // The alpha of `color` is not used: runs without a colour of their own are drawn
            // opaque, while a run's own colour keeps its alpha.
            const Color c = run.color.value_or(Color{color.r, color.g, color.b, 1});
            prepare(run.font, run.rightToLeft, run.script.data());
            // Rendered in white because only the glyphs' alpha is read; blend() brings in the
            // colour.
            SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) continue; // nothing visible (spaces only)
            // The loop below needs 32-bit pixels with alpha in the top byte.
            SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                SDL_LockSurface(argb);
                // Subtracting `left` puts the leftmost line at column 0, even when it starts at a
                // negative x.
                const int ox = static_cast<int>(std::lround(run.x - left));
                // Lines up baselines of different fonts: with a line ascent of 24, a font of
                // ascent 16 starts 8 pixels lower.
                const int oy = static_cast<int>(std::lround(line.y + line.ascent - TTF_FontAscent(run.font)));
                for (int y = 0; y < argb->h; ++y) {
                    const int ty = oy + y;
                    // Rounding can push a glyph surface past the bitmap, so rows and columns
                    // outside it are skipped.
                    if (ty < 0 || ty >= out.height) continue;
                    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
                    for (int x = 0; x < argb->w; ++x) {
                        const int tx = ox + x;
                        const float a = static_cast<float>(row[x] >> 24) / 255.f * c.a;
                        if (tx < 0 || tx >= out.width || a <= 0) continue;
                        blend(&out.rgba[(static_cast<size_t>(ty) * out.width + tx) * 4], c.r, c.g, c.b, a);
                    }
                }
                SDL_UnlockSurface(argb);
                // The converted copy is a surface of its own; when no conversion was needed,
                // `argb` is `s` and is freed once, below.
                if (argb != s) SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(s);
        }
    return out;
}

// Takes a point in the layout's own space: x from the box's left edge, y downwards from the first
// line's top.
std::optional<std::string> TextLayout::linkAt(Vec2 p) const {
    for (const TextLine& line : lines) {
        // The bottom edge is excluded, so a point between two lines belongs to the lower one.
        if (p.y < line.y || p.y >= line.y + line.height) continue;
        for (const TextRun& run : line.runs)
            if (!run.link.empty() && p.x >= run.x && p.x <= run.x + run.width) return run.link;
    }
    return std::nullopt;
}

} // namespace engine
