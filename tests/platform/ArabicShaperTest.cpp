// The Arabic shaper hands our labels logical order: Eastern digits and diacritics as asked, the
// letters and their order untouched, markup kept, and a shaped text shapes to itself.

#include "platform/ArabicShaper.h"

#include <gtest/gtest.h>

namespace {

struct ShapeCase {
    const char* name;
    const char* text;
    bool keepDiacritics, hinduDigits;
    const char* expected;
};

class ArabicShaping : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ArabicShaping, ShapesInLogicalOrderAndShapingAgainChangesNothing) {
    const ShapeCase& c = GetParam();
    platform::ArabicShaper& shaper = platform::arabicShaper();
    const std::string once = shaper.shape(c.text, c.keepDiacritics, c.hinduDigits);
    EXPECT_EQ(once, c.expected);
    EXPECT_EQ(shaper.shape(once, c.keepDiacritics, c.hinduDigits), once);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ArabicShaping,
    ::testing::Values(
        // "ابنِ في 105 مستويات": the kasra kept or dropped, the digits Eastern or as written.
        ShapeCase{"digits", "ابنِ 105", true, true, "ابنِ ١٠٥"},
        ShapeCase{"westernDigits", "ابنِ 105", true, false, "ابنِ 105"},
        ShapeCase{"noDiacritics", "ابنِ 105", false, true, "ابن ١٠٥"},
        ShapeCase{"shadda", "قيّم", false, false, "قيم"},
        ShapeCase{"markupKept", "<size=40><color=#ff0000>مرحلة 3</color></size>", true, true,
                  "<size=40><color=#ff0000>مرحلة ٣</color></size>"},
        ShapeCase{"lonelyBracket", "3 < 5", true, true, "٣ < ٥"},
        ShapeCase{"latinUntouched", "Level 7", false, true, "Level ٧"},
        ShapeCase{"badBytes", "a\xff" "1", true, true, "a\xff" "\xd9\xa1"},
        ShapeCase{"empty", "", true, true, ""}),
    [](const ::testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.name); });

} // namespace
