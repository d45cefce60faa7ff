// Where wrapped lines break: Chinese and Japanese between characters but never before closing
// punctuation or after an opening bracket, Latin words inside them whole, Latin text at spaces.
// Each text is wrapped at many widths, so every break point the layout can choose is tried.

#include "UiFixture.h"

#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"

namespace ui_test {
namespace {

struct BreakCase {
    const char* name;
    const char* font;
    const char* text;
    std::vector<std::string> wholeWords; // never split over two lines
};

class LineBreak : public ::testing::TestWithParam<BreakCase> {
protected:
    void SetUp() override { engine::Log::setConsoleEnabled(false); }
    TextLayout lay(const std::string& text, const std::string& font, float box) {
        TextLayout::Settings s;
        s.fonts = &fonts;
        s.font = font;
        s.pixelSize = 32;
        s.boxWidth = box;
        s.wrap = box > 0;
        return TextLayout::build(RichText::parse(text), s);
    }
    static std::u32string lineText(const TextLine& line) {
        // Runs are in visual order; these texts are all left to right.
        std::u32string out;
        for (const TextRun& r : line.runs) out += RichText::decodeUtf8(r.utf8);
        return out;
    }
    FontLibrary fonts{shippedFontTable()};
};

const std::u32string kNoLineStart = U"。、，．）」』！？";
const std::u32string kNoLineEnd = U"（「『";

TEST_P(LineBreak, NoLineStartsWithClosingOrEndsWithOpeningPunctuationAndWordsStayWhole) {
    const BreakCase& c = GetParam();
    const float full = lay(c.text, c.font, 0).width;
    ASSERT_GT(full, 0);
    int wrappedWidths = 0;
    for (float box = full / 12; box < full; box += full / 40) {
        TextLayout l = lay(c.text, c.font, box);
        if (l.lines.size() > 1) ++wrappedWidths;
        std::u32string joined;
        for (size_t i = 0; i < l.lines.size(); ++i) {
            const std::u32string line = lineText(l.lines[i]);
            ASSERT_FALSE(line.empty()) << c.name << " box " << box << " line " << i;
            if (i > 0) {
                EXPECT_EQ(kNoLineStart.find(line.front()), std::u32string::npos)
                    << c.name << " box " << box << ": line " << i << " starts with closing punctuation";
            }
            if (i + 1 < l.lines.size()) {
                EXPECT_EQ(kNoLineEnd.find(line.back()), std::u32string::npos)
                    << c.name << " box " << box << ": line " << i << " ends with an opening bracket";
            }
            for (const std::string& word : c.wholeWords) {
                const std::u32string w = RichText::decodeUtf8(word);
                // A word split over this line and the next shows as a prefix at the line's end.
                for (size_t k = 1; k < w.size(); ++k)
                    if (line.size() >= k && line.compare(line.size() - k, k, w, 0, k) == 0 && i + 1 < l.lines.size()) {
                        const std::u32string next = lineText(l.lines[i + 1]);
                        EXPECT_NE(next.compare(0, w.size() - k, w, k, w.size() - k), 0)
                            << c.name << " box " << box << ": \"" << word << "\" split after " << k;
                    }
            }
            joined += line;
        }
        std::u32string plain = RichText::decodeUtf8(c.text);
        std::erase(plain, U' ');
        std::erase(joined, U' ');
        EXPECT_EQ(joined, plain) << c.name << ": no character lost or doubled at a break";
    }
    EXPECT_GT(wrappedWidths, 5) << c.name << " wraps at most widths tried";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreak,
    ::testing::Values(
        BreakCase{"japanese", "japanese", "ショベルカーを旗まで運転しよう。右の矢印を押し続けると、前に進みます。「ゴール」はすぐそこ！", {}},
        BreakCase{"chinese", "chinese", "把挖掘机开到终点旗帜。按住右箭头前进，松开就会停下。（小心）别掉进坑里！", {}},
        BreakCase{"latinInCjk", "japanese", "次のレベルはDiggerWorksの世界でExcavatorを使おう。", {"DiggerWorks", "Excavator"}},
        BreakCase{"latinInChinese", "chinese", "用Excavator挖土，再用Crane把箱子吊起来。", {"Excavator", "Crane"}},
        BreakCase{"english", "standard", "Drive the excavator to the finish flag, then lift the crate.",
                  {"excavator", "finish", "crate"}}),
    [](const ::testing::TestParamInfo<BreakCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace ui_test
