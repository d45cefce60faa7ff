/*
 * Follows text from markup to pixels: RichText::parse turns tags into plain characters with styled
 * spans, TextLayout::build breaks those into lines of runs, each with its font, script and
 * direction, and rasterize paints the result into a bitmap. The tag cases run from a table, while
 * most layout tests go through one helper that uses the shipped fonts. Widths are mostly compared
 * with other measured widths instead of fixed pixel counts, so the checks do not hang on a font's
 * exact metrics. The closing tests work on FontLibrary directly, reading its errors from a log
 * capture that must exist before the library does.
 */
#include "UiFixture.h"

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <fstream>

namespace ui_test {
namespace {

// ---- rich-text tags ----

struct TagCase {
    const char* markup;
    const char* plain;
    // Unstyled stretches count as spans too: "<b>Bold</b> plain" has 2.
    size_t spanCount;
    // Counts decoded characters of the plain text, not bytes of the markup: 6 in "Bold plain" is
    // the l of "plain".
    size_t probe; // a character to check the style of
    TextStyle expected;
};

class RichTextTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, ParseIntoPlainTextAndStyledSpans) {
    const TagCase& c = GetParam();
    RichText r = RichText::parse(c.markup);
    EXPECT_EQ(RichText::encodeUtf8(r.text), c.plain);
    EXPECT_EQ(r.spans.size(), c.spanCount);
    const TextStyle& s = r.styleAt(c.probe);
    EXPECT_EQ(s.bold, c.expected.bold);
    // Presence is compared first and the channels only when both sides have a colour, so a missing
    // colour fails here and an empty optional is never read.
    EXPECT_EQ(s.color.has_value(), c.expected.color.has_value());
    if (s.color && c.expected.color) {
        EXPECT_NEAR(s.color->r, c.expected.color->r, 1e-3f);
        EXPECT_NEAR(s.color->g, c.expected.color->g, 1e-3f);
        EXPECT_NEAR(s.color->b, c.expected.color->b, 1e-3f);
        EXPECT_NEAR(s.color->a, c.expected.color->a, 1e-3f);
    }
    EXPECT_EQ(s.size, c.expected.size);
    EXPECT_EQ(s.link, c.expected.link);
    // Each span must begin where the one before ended, and the last must end with the text. For
    // "abc" in three spans, covered goes 0, 1, 2, 3.
    size_t covered = 0;
    for (const TextSpan& span : r.spans) {
        EXPECT_EQ(span.begin, covered) << "spans cover the text without gaps";
        covered = span.end;
    }
    EXPECT_EQ(covered, r.text.size());
}

// These helpers fill TextStyle by position: bold, colour, size, link. Whatever is left empty is
// compared as well, so a case also proves that its tag sets nothing else.
TextStyle bold() { return {true, {}, {}, {}}; }
TextStyle colored(Color c) { return {false, c, {}, {}}; }
TextStyle sized(float s) { return {false, {}, s, {}}; }
TextStyle linked(const char* id) { return {false, {}, {}, id}; }

// Markup listed twice is probed inside and outside its tag. In the nested sizes, c is back at 40
// once the inner tag closes. The last case is a real tag again: left unclosed, it holds to the end
// of the text.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTags,
    ::testing::Values(
        TagCase{"<b>Bold</b> plain", "Bold plain", 2, 1, bold()},
        TagCase{"<b>Bold</b> plain", "Bold plain", 2, 6, {}},
        TagCase{"a <color=#ff0000>red</color>", "a red", 2, 3, colored({1, 0, 0, 1})},
        TagCase{"<color=#00ff0080>half</color>", "half", 1, 0, colored({0, 1, 0, 128 / 255.f})},
        TagCase{"<color=\"#0000ff\">quoted</color>", "quoted", 1, 0, colored({0, 0, 1, 1})},
        TagCase{"x<size=48>big</size>", "xbig", 2, 2, sized(48)},
        TagCase{"<link=\"https://example.org/terms\">terms</link>", "terms", 1, 0, linked("https://example.org/terms")},
        TagCase{"<link=privacy>p</link>", "p", 1, 0, linked("privacy")},
        TagCase{"<b><color=#ffffff>both</color></b>", "both", 1, 0, {true, Color{1, 1, 1, 1}, {}, {}}},
        TagCase{"<size=40>a<size=20>b</size>c</size>", "abc", 3, 2, sized(40)},
        // Not tags: kept as written.
        TagCase{"1 < 2 > 0", "1 < 2 > 0", 1, 0, {}},
        TagCase{"<color=red>x</color>", "<color=red>x</color>", 1, 0, {}},
        TagCase{"</b>x", "</b>x", 1, 0, {}},
        TagCase{"<i>x</i>", "<i>x</i>", 1, 0, {}},
        TagCase{"<size=-3>x", "<size=-3>x", 1, 0, {}},
        TagCase{"<b>open", "open", 1, 0, bold()}));

TEST(RichText, Utf8RoundTripsAndBadBytesBecomeReplacementCharacters) {
    const std::string mixed = "A\xc3\xa9\xe0\xa4\x95\xf0\x9f\x98\x80"; // A, é, क, 😀
    EXPECT_EQ(RichText::decodeUtf8(mixed), (std::u32string{U'A', 0xE9, 0x915, 0x1F600}));
    EXPECT_EQ(RichText::encodeUtf8(RichText::decodeUtf8(mixed)), mixed);
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    // The last two bytes start a three-byte sequence that is cut short, and each of them becomes
    // its own replacement character.
    EXPECT_EQ(RichText::decodeUtf8("a\xff" "b\xe0\xa4"), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
}

// ---- layout: shaping, directions, lines ----

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::setConsoleEnabled(false); }
    // Lays out markup with the fixture's font library. With the defaults there is no box and no
    // wrapping, so only a newline starts another line. Runs point at fonts from that library,
    // which lets a test compare them with what fonts.get returns.
    TextLayout lay(const std::string& markup, const std::string& font = "standard", float px = 32, float box = 0,
                   bool wrap = false) {
        TextLayout::Settings s;
        s.fonts = &fonts;
        s.font = font;
        s.pixelSize = px;
        s.boxWidth = box;
        s.wrap = wrap;
        return TextLayout::build(RichText::parse(markup), s);
    }
    float widthOf(const std::string& markup, const std::string& font) { return lay(markup, font).width; }
    FontLibrary fonts{shippedFontTable()};
};

const std::string kSalam = "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85";                                 // سلام
// The same four letters one by one, so that each is shaped alone and takes its isolated form.
const std::string kSalamLetters[] = {"\xd8\xb3", "\xd9\x84", "\xd8\xa7", "\xd9\x85"};          // س ل ا م
// Ka, virama and ssa: three characters that shaping merges into one conjunct.
const std::string kKsha = "\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7";                                // क्ष
const std::string kKshaParts[] = {"\xe0\xa4\x95", "\xe0\xa5\x8d", "\xe0\xa4\xb7"};               // क ् ष

TEST_F(TextLayoutTest, ArabicIsOneRightToLeftRunInJoinedForms) {
    TextLayout l = lay(kSalam, "arabic");
    ASSERT_EQ(l.lines.size(), 1u);
    ASSERT_EQ(l.lines[0].runs.size(), 1u);
    const TextRun& run = l.lines[0].runs[0];
    EXPECT_TRUE(run.rightToLeft);
    // The script is a four-letter ISO 15924 tag, compared as text and not by pointer.
    EXPECT_STREQ(run.script.data(), "Arab");
    EXPECT_EQ(run.utf8, kSalam) << "handed to HarfBuzz in logical order";
    // Without joining, the word would be about as wide as this sum, so the 0.85 limit below tells
    // shaped text from unshaped.
    float isolated = 0;
    for (const auto& letter : kSalamLetters) isolated += widthOf(letter, "arabic");
    // Joined initial/medial forms are much narrower than the letters standing alone.
    EXPECT_LT(run.width, isolated * 0.85f) << run.width << " vs isolated " << isolated;
    EXPECT_GT(run.width, 0);
}

TEST_F(TextLayoutTest, ArabicRendersRightToLeft) {
    // Alef then beh: read right to left, the tall alef stands at the right.
    TextLayout l = lay("\xd8\xa7\xd8\xa8", "arabic", 64);
    Bitmap b = l.rasterize(Color::white());
    ASSERT_GT(b.width, 0);
    // The topmost ink belongs to the alef; it must lie right of the middle of all the ink.
    int top = b.height, topX = -1, inkLeft = b.width, inkRight = -1;
    // Rows are scanned from the top and only a strictly higher row replaces top, so topX ends as
    // the leftmost inked pixel of the highest inked row.
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.rgba[(static_cast<size_t>(y) * b.width + x) * 4 + 3] > 128) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                if (y < top) top = y, topX = x;
            }
    // Still -1 if no pixel was opaque enough to count as ink.
    ASSERT_GE(topX, 0);
    EXPECT_GT(topX, (inkLeft + inkRight) / 2) << "alef's top at " << topX << " in ink " << inkLeft << ".." << inkRight;
}

TEST_F(TextLayoutTest, DevanagariConjunctIsNarrowerThanItsParts) {
    TextLayout l = lay(kKsha, "hindi");
    ASSERT_EQ(l.lines.size(), 1u);
    ASSERT_EQ(l.lines[0].runs.size(), 1u);
    const TextRun& run = l.lines[0].runs[0];
    EXPECT_FALSE(run.rightToLeft);
    EXPECT_STREQ(run.script.data(), "Deva");
    // Three glyphs set side by side would come close to this sum, so staying under 0.6 of it needs
    // the conjunct.
    float parts = 0;
    for (const auto& p : kKshaParts) parts += widthOf(p, "hindi");
    EXPECT_LT(run.width, parts * 0.6f) << run.width << " vs parts " << parts;
}

TEST_F(TextLayoutTest, MixedDirectionsSplitIntoRunsInVisualOrder) {
    // Left-to-right paragraph: the Arabic word sits between the Latin ones.
    TextLayout ltr = lay("abc " + kSalam + " def", "arabic");
    ASSERT_EQ(ltr.lines.size(), 1u);
    std::vector<std::string> order;
    // Each run is written as its script and an arrow for its direction, so one comparison covers
    // order, script and direction.
    for (const TextRun& r : ltr.lines[0].runs) order.push_back(std::string(r.script.data()) + (r.rightToLeft ? "<" : ">"));
    EXPECT_EQ(order, (std::vector<std::string>{"Latn>", "Arab<", "Latn>"}));
    // Runs abut: each starts where the one before it ends, with the spaces between words counted
    // inside the runs.
    for (size_t i = 1; i < ltr.lines[0].runs.size(); ++i)
        EXPECT_NEAR(ltr.lines[0].runs[i].x, ltr.lines[0].runs[i - 1].x + ltr.lines[0].runs[i - 1].width, 1e-3f);

    // Right-to-left paragraph (it starts with Arabic): the Latin word comes out on the left.
    TextLayout rtl = lay(kSalam + " abc", "arabic");
    ASSERT_EQ(rtl.lines[0].runs.size(), 2u);
    // Exactly "abc", without the space: standing between opposite directions, the space takes the
    // paragraph's direction and stays with the Arabic run.
    EXPECT_EQ(rtl.lines[0].runs[0].utf8, "abc");
    EXPECT_FALSE(rtl.lines[0].runs[0].rightToLeft);
    EXPECT_TRUE(rtl.lines[0].runs[1].rightToLeft);
    EXPECT_LT(rtl.lines[0].runs[0].x, rtl.lines[0].runs[1].x);
}

TEST_F(TextLayoutTest, CharactersTheFontLacksComeFromTheStandardFont) {
    TextLayout l = lay("abc " + kSalam, "arabic");
    // Size and weight must match the defaults of lay, or the library would hand out a different
    // font object and the pointers would not compare equal.
    TTF_Font* standard = fonts.get("standard", 32, false);
    TTF_Font* arabic = fonts.get("arabic", 32, false);
    ASSERT_EQ(l.lines[0].runs.size(), 2u);
    // Whether the Arabic font has Latin letters depends on the shipped file, so the expected font
    // is worked out from the font itself.
    EXPECT_EQ(l.lines[0].runs[0].font, TTF_GlyphIsProvided32(arabic, 'a') ? arabic : standard);
    EXPECT_EQ(l.lines[0].runs[1].font, arabic);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    TextLayout one = lay("one two three four five six", "standard", 32);
    ASSERT_EQ(one.lines.size(), 1u);
    // Measured from the unwrapped line, so it suits any font. At 0.4 of the width, two lines hold
    // at most 0.8 of the text, hence at least three.
    const float box = one.width * 0.4f;
    TextLayout wrapped = lay("one two three four five six", "standard", 32, box, true);
    EXPECT_GE(wrapped.lines.size(), 3u);
    std::string joined;
    for (const TextLine& line : wrapped.lines) {
        EXPECT_LE(line.width, box + 0.5f);
        for (const TextRun& r : line.runs) joined += r.utf8;
        // The bar marks the line end, so a double space found below can only come from within one
        // line.
        joined += "|";
        EXPECT_NE(line.runs.front().utf8.front(), ' ') << "no line starts with the space it broke at";
    }
    EXPECT_EQ(joined.find("  "), std::string::npos);
    // Lines stack without gap or overlap.
    for (size_t i = 1; i < wrapped.lines.size(); ++i)
        EXPECT_FLOAT_EQ(wrapped.lines[i].y, wrapped.lines[i - 1].y + wrapped.lines[i - 1].height);

    const std::string japanese = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe6\x96\x87\xe7\xab\xa0\xe3\x81\xa7\xe3\x81\x99"; // 日本語の文章です
    const float full = lay(japanese, "japanese").width;
    TextLayout cjk = lay(japanese, "japanese", 32, full * 0.5f, true);
    EXPECT_GE(cjk.lines.size(), 2u) << "breaks without spaces";
    for (const TextLine& line : cjk.lines) EXPECT_LE(line.width, full * 0.5f + 0.5f);
}

TEST_F(TextLayoutTest, NewlinesStartParagraphsAndSizeTagsGrowTheirLine) {
    TextLayout l = lay("first\n\n<size=64>BIG</size> small", "standard", 32);
    // The doubled newline makes an empty paragraph of its own, which counts as the middle line.
    ASSERT_EQ(l.lines.size(), 3u);
    EXPECT_TRUE(l.lines[1].runs.empty());
    EXPECT_GT(l.lines[1].height, 0) << "an empty line keeps its height";
    // 64 against 32 pixels should about double the height. The factor 1.6 leaves room for rounding
    // and font metrics.
    EXPECT_GT(l.lines[2].height, l.lines[0].height * 1.6f);
    EXPECT_GT(l.lines[2].runs[0].width, l.lines[2].runs[1].width);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
    for (float align : {0.f, 0.5f, 1.f}) {
        TextLayout::Settings s;
        s.fonts = &fonts;
        s.font = "standard";
        s.boxWidth = 500;
        s.alignX = align;
        TextLayout l = TextLayout::build(RichText::parse("short\nthe longer line"), s);
        for (const TextLine& line : l.lines) EXPECT_NEAR(line.x, align * (500 - line.width), 1e-3f);
        // The layout is as wide as its widest line, not as its box.
        EXPECT_NEAR(l.width, l.lines[1].width, 1e-3f);
    }
}

TEST_F(TextLayoutTest, RasterisedBlockCoversTheLayoutInItsColours) {
    TextLayout l = lay("Hi <color=#ff0000>red</color>", "standard", 40);
    Bitmap b = l.rasterize(Color{0, 0, 1, 1});
    // Rounded up, so a fractional last column or row still has its pixel.
    EXPECT_EQ(b.width, static_cast<int>(std::ceil(l.width)));
    EXPECT_EQ(b.height, static_cast<int>(std::ceil(l.height)));
    bool blue = false, red = false;
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        // Glyph edges are antialiased, so only nearly opaque pixels are judged by colour.
        if (b.rgba[i + 3] < 200) continue;
        blue = blue || (b.rgba[i + 2] > 200 && b.rgba[i] < 50);
        red = red || (b.rgba[i] > 200 && b.rgba[i + 2] < 50);
    }
    EXPECT_TRUE(blue) << "untagged text in the label's colour";
    EXPECT_TRUE(red) << "tagged text in its own";
}

// ---- fonts ----

TEST(FontLibraryTest, AFontThatCannotBeOpenedFallsBackToTheStandardFont) {
    testing_support::TestEngine eng{"fonts"};
    // One entry that opens, one whose file does not exist and one that is not a string. The first
    // needs DejaVu Sans installed at that path, or the test stops at the null check.
    eng.write("settings/fonts.json", R"({"standard": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                          "gone": "no-such-font.ttf", "bad": 12})");
    LogCapture capture;
    FontLibrary fonts(eng.dir() / "settings" / "fonts.json");
    // The malformed entry is reported while the table is read, before any font is asked for.
    EXPECT_TRUE(capture.contains(LogLevel::Error, "\"bad\" must be a file name"));
    TTF_Font* standard = fonts.get("standard", 20, false);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(fonts.get("gone", 20, false), standard);
    // Asked for again so that the count below can tell a remembered failure from a repeated one.
    EXPECT_EQ(fonts.get("gone", 20, false), standard);
    EXPECT_EQ(capture.count("cannot open font \"gone\""), 1) << "one error per font, not per use";
    EXPECT_EQ(fonts.get("nameless", 20, false), standard);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "no font named \"nameless\""));
    EXPECT_EQ(fonts.get("", 20, false), standard) << "no name is the standard font";
}

TEST(FontLibraryTest, NoTableMeansNoFontsAndNoCrash) {
    LogCapture capture;
    FontLibrary fonts("/nonexistent/fonts.json");
    EXPECT_TRUE(capture.contains(LogLevel::Error, "cannot read the font table"));
    EXPECT_EQ(fonts.get("standard", 20, false), nullptr);
    TextLayout::Settings s;
    // The library exists but holds no fonts. The layout must then come out with zero width, and
    // its bitmap too.
    s.fonts = &fonts;
    TextLayout l = TextLayout::build(RichText::parse("text"), s);
    EXPECT_EQ(l.width, 0);
    EXPECT_EQ(l.rasterize(Color::white()).width, 0);
}

TEST(FontLibraryTest, TheShippedTableCoversEveryLanguage) {
    engine::Log::setConsoleEnabled(false);
    LogCapture capture;
    FontLibrary fonts(shippedFontTable());
    // One sample per script of the fifteen languages, in the font the game gives that language.
    const std::pair<const char*, std::string> samples[] = {
        {"standard", "English"}, {"other", "Portugu\xc3\xaas Espa\xc3\xb1ol Deutsch Fran\xc3\xa7" "ais Italiano Dansk \xc3\xa6\xc3\xb8\xc3\xa5"},
        {"standard", "Bahasa Indonesia"}, {"other", "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"},
        {"hindi", kKsha}, {"arabic", kSalam}, {"korean", "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4"},
        {"chinese", "\xe4\xb8\xad\xe6\x96\x87"}, {"chinese", "\xe3\x81\xb2\xe3\x82\x89\xe3\x81\x8c\xe3\x81\xaa"},
        {"japanese", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"}};
    for (const auto& [font, text] : samples) {
        TTF_Font* f = fonts.get(font, 24, false);
        ASSERT_NE(f, nullptr) << font;
        // Each character is looked up in the named font itself, so the per-character fallback of
        // the layout cannot hide a gap.
        for (char32_t c : RichText::decodeUtf8(text)) {
            if (c == ' ') continue;
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << font << " lacks U+" << std::hex << static_cast<int>(c);
        }
    }
    // A font that fails to open is replaced by the standard one with an error logged, so f alone
    // would not show it. The empty log does.
    EXPECT_TRUE(capture.lines().empty());
}

} // namespace
} // namespace ui_test
