// Reading JSON from content: lists and objects nested past the limit are refused wherever they
// are, brackets inside strings do not count towards it, and whichever comes first of a syntax
// error and too deep a nesting is the reason given. What is accepted is the value the library
// reads, kind for kind, whichever of the two readers reads it.

#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <optional>
#include <string>
#include <vector>

namespace {

// Only the brackets added here count towards depth: nested(2) gives "[[1]]", two levels, because
// the default inner text is a plain number. An inner text that holds lists of its own would add
// its levels to these.
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

// A null error in a case means the text must be read; otherwise it is a fragment that the reason
// given has to contain. The fragments spell out 128, so they have to follow the limit if it
// changes.
TEST(JsonFile, NestingIsBoundedWhereverItIsAndOnlyOutsideStrings) {
    struct Case {
        const char* what;
        std::string text;
        const char* error; // nullptr: read
    };
    // 300 is well past the limit of 128, so if brackets inside a string were counted, the cases
    // using this one would be refused.
    const std::string manyBrackets = "\"" + std::string(300, '[') + "\"";
    // Depth adds up across kinds: one object around 128 lists makes 129 levels and is refused. In
    // the backslash case the string is a and one escaped backslash, so its closing quote is real
    // and the brackets after it count: the outer list plus 127 more is exactly 128, which is read.
    // A scanner that took that quote for an escaped one would lose track of where the string ends.
    const Case cases[] = {
        {"at the limit", nested(engine::kMaxJsonDepth), nullptr},
        {"one past it", nested(engine::kMaxJsonDepth + 1), "nested more than 128"},
        {"objects count as lists do", "{\"a\":" + nested(engine::kMaxJsonDepth) + "}", "nested more than 128"},
        {"deep at the end of a long shallow list", "[1,2,{\"x\":[]}," + nested(engine::kMaxJsonDepth) + "]",
         "nested more than 128"},
        {"brackets in a string", "[" + manyBrackets + "]", nullptr},
        {"an escaped quote does not end the string", "[\"\\\"" + std::string(300, '{') + "\"]", nullptr},
        {"a backslash at the end of a string", "[\"a\\\\\"," + nested(engine::kMaxJsonDepth - 1) + "]", nullptr},
        {"closers without openers", "]]]" + nested(engine::kMaxJsonDepth + 1), "not valid JSON"},
        {"a syntax error before the deep part", "[1,," + nested(engine::kMaxJsonDepth + 5) + "]", "not valid JSON"},
        {"the deep part before a syntax error", "[" + nested(engine::kMaxJsonDepth + 5) + ",,]", "nested more than 128"},
        {"a syntax error in a shallow text", "{\"a\": tru}", "not valid JSON"},
        {"a number too large", "[1e999]", "not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto value = engine::parseJson(c.text, &error);
        if (!c.error) {
            // This has to be an ASSERT, since the next line dereferences the value.
            ASSERT_TRUE(value) << c.what << ": " << error;
            EXPECT_EQ(*value, nlohmann::json::parse(c.text)) << c.what;
        } else {
            EXPECT_FALSE(value) << c.what;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}

// Equal as the library keeps them: the same kinds (an unsigned 1 is not a signed 1 nor 1.0), the
// same keys, floats to the bit (-0.0 is not 0.0).
::testing::AssertionResult sameValue(const nlohmann::json& a, const nlohmann::json& b) {
    using T = nlohmann::json::value_t;
    // Kinds are compared first because the library's own == converts between numbers and calls 1
    // and 1.0 equal.
    if (a.type() != b.type()) return ::testing::AssertionFailure() << a.type_name() << " " << a << " is not " << b.type_name() << " " << b;
    if (a.type() == T::object || a.type() == T::array) {
        // The walk below tests only the end of a, so equal sizes are what keep k from running past
        // the end of b.
        if (a.size() != b.size()) return ::testing::AssertionFailure() << a << " is not " << b;
        // Objects of this json type keep their members sorted by key, so stepping both iterators
        // together pairs up the same keys whatever order the texts gave them in.
        for (auto i = a.begin(), k = b.begin(); i != a.end(); ++i, ++k) {
            // The kind is tested before the key is asked for, because key() throws on an iterator
            // over a list.
            if (a.type() == T::object && i.key() != k.key()) return ::testing::AssertionFailure() << "key " << i.key() << " is not " << k.key();
            if (auto r = sameValue(*i, *k); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.type() == T::number_float) {
        const double x = a.get<double>(), y = b.get<double>();
        // Comparing bytes tells 0.0 from -0.0, which == on doubles would call equal.
        if (std::memcmp(&x, &y, sizeof x) != 0) return ::testing::AssertionFailure() << x << " is not " << y << " to the bit";
        return ::testing::AssertionSuccess();
    }
    // Both sides are of one kind by now, so == converts nothing here.
    if (a != b) return ::testing::AssertionFailure() << a << " is not " << b;
    return ::testing::AssertionSuccess();
}

// What the library makes of `text`: its value, or nothing where it refuses it.
std::optional<nlohmann::json> libraryValue(const std::string& text) {
    // The base exception type is caught because refusals come in more than one kind: a syntax
    // error is a parse_error, while a number too large for a double, such as 1e400, is an
    // out_of_range.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Each text goes through the plain reader, the library and parseJson, and the three answers are
// held against each other.
TEST(JsonFile, ThePlainReaderGivesTheLibrarysValueOrLeavesTheTextToIt) {
    struct Case {
        const char* what;
        std::string text;
        bool plain; // read by the plain reader; otherwise left to the library
    };
    const Case cases[] = {
        {"a scene object", R"({"name": "Crate", "transform": {"position": [2, -4.5]}, "components": [{"type": "Box", "size": [1.5, 1e2]}]})", true},
        {"whole numbers keep their kind", "[0, 7, -0, -7, 18446744073709551615, -9223372036854775808]", true},
        {"fractions and exponents are doubles", "[0.0, -0.0, 0.1, 2.5E3, 1e-7, 1E+2, 123.456e-7, 1.7976931348623157e308]", true},
        {"the smallest doubles", "[4.9e-324, 2.2250738585072014e-308]", true},
        {"literals", "[true, false, null]", true},
        {"every kind of white space", " \t\r\n{ \"a\" :\n[ 1 ,\t2 ] }\r\n", true},
        {"empty lists and objects", "[[], {}, [[]], {\"a\": {}}]", true},
        {"a scalar alone", "42", true},
        {"a key given twice keeps its last value", R"({"a": 1, "b": 2, "a": [3]})", true},
        {"a list replaced by a number", R"({"a": [1, 2], "a": 3})", true},
        {"short escapes", R"(["a\"b\\c\/d\be\ff\ng\rh\ti"])", true},
        {"UTF-8 of every length", "[\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x9a\x9c \xef\xbf\xbf \xf4\x8f\xbf\xbf\", \"\x7f\"]", true},
        {"a \\u escape", R"(["\u00e9"])", false},
        {"a byte order mark", "\xef\xbb\xbf{}", false},
        {"a whole number past 64 bits", "[18446744073709551616]", false},
        {"a negative one past 64 bits", "[-9223372036854775809]", false},
        {"a number that underflows", "[1e-400]", false},
        {"a number past a double", "[1e400]", false},
        {"overlong UTF-8", "[\"\xe0\x80\x80\"]", false},
        {"an encoded surrogate", "[\"\xed\xa0\x80\"]", false},
        {"past U+10FFFF", "[\"\xf4\x90\x80\x80\"]", false},
        {"a lone continuation byte", "[\"\x80\"]", false},
        {"a control character in a string", "[\"a\x01\"]", false},
        {"a comma before the end of a list", "[1, 2,]", false},
        {"a comma before the end of an object", R"({"a": 1,})", false},
        {"a comma alone", "[,]", false},
        {"a leading zero", "[01]", false},
        {"a point with no digits after it", "[1.]", false},
        {"a point with no digits before it", "[.5]", false},
        {"an exponent with no digits", "[1e+]", false},
        {"a minus alone", "[-]", false},
        {"a cut literal", "[tru]", false},
        {"a longer literal", "[nulll]", false},
        {"a key with no colon", R"({"a" 1})", false},
        {"a key that is not a string", "{1: 2}", false},
        {"a string not closed", "[\"abc", false},
        {"something after the value", "[1] x", false},
        {"two values", "1 2", false},
        {"nothing", "", false},
        {"nesting at the limit", nested(engine::kMaxJsonDepth), true},
        {"nesting past the limit", nested(engine::kMaxJsonDepth + 1), false},
    };
    for (const Case& c : cases) {
        const std::optional<nlohmann::json> plain = engine::readPlainJson(c.text);
        const std::optional<nlohmann::json> library = libraryValue(c.text);
        // This fails both ways: when the plain reader takes a text it should leave, and when it
        // leaves one it should read itself.
        EXPECT_EQ(plain.has_value(), c.plain) << c.what;
        if (plain) {
            ASSERT_TRUE(library) << c.what << ": the library refuses what the plain reader took";
            EXPECT_TRUE(sameValue(*plain, *library)) << c.what;
        }
        // Whichever reads it, parseJson gives the library's answer.
        std::string error;
        const std::optional<nlohmann::json> parsed = engine::parseJson(c.text, &error);
        // Depth is asked about first because the library has no such limit: it reads 129 nested
        // lists without complaint, yet parseJson must refuse them.
        if (engine::mayNestTooDeep(c.text)) {
            EXPECT_FALSE(parsed) << c.what;
        } else if (library) {
            ASSERT_TRUE(parsed) << c.what << ": " << error;
            EXPECT_TRUE(sameValue(*parsed, *library)) << c.what;
        } else {
            EXPECT_FALSE(parsed) << c.what;
            EXPECT_NE(error.find("not valid JSON"), std::string::npos) << c.what << ": " << error;
        }
    }
}

// This asks for more than equal values: a shipped file that the plain reader leaves to the library
// fails the test, even if the library would read it.
TEST(JsonFile, EveryShippedFileIsReadPlainlyToTheLibrarysValue) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_ASSETS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::string error;
        const std::optional<std::string> text = engine::readFile(entry.path(), &error);
        ASSERT_TRUE(text) << error;
        const std::optional<nlohmann::json> plain = engine::readPlainJson(*text);
        ASSERT_TRUE(plain) << entry.path() << " is left to the slow reader";
        EXPECT_TRUE(sameValue(*plain, nlohmann::json::parse(*text))) << entry.path();
        ++files;
    }
    // Without a lower bound, a wrong or empty directory would let the test pass with the loop body
    // never run.
    EXPECT_GT(files, 100) << "the shipped files were found";
}

// Shipped files cut and spliced at random: wherever the plain reader takes a text, the library
// reads the same value from it.
TEST(JsonFile, DamagedTextsAreReadAsTheLibraryReadsThemOrLeftToIt) {
    const std::vector<std::string> seeds = {
        R"({"objects": [{"name": "A", "transform": {"position": [1, -2.5e1]}, "children": [{"name": "B\n\u00e9"}]}]})",
        "[true, false, null, 0, -0, 1.5, 18446744073709551615, \"\xc3\xa9\xe2\x82\xac\", {}, []]",
        R"({"a": {"a": [[], {"b": -9223372036854775808}]}, "a": 2})",
    };
    // Besides punctuation there are bytes that break UTF-8 when they land alone, a control
    // character, and numbers too large or too small for a double.
    const std::string pieces[] = {"{", "}", "[", "]", "\"", ",", ":", ".", "-", "+", "e", "E", "0", "7", " ", "\n",
                                  "\\", "t", "n", "u", "\x80", "\xc3", "\xed", "\xf4", "\xff", "\x01", "1e400", "1e-400"};
    // A fixed seed makes the same damaged texts on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    int plainlyRead = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string t = seeds[rng() % seeds.size()];
        // One to three edits are made. The empty check comes before the next position is drawn,
        // because an emptied text would make that a remainder by zero.
        for (int edit = 0, edits = 1 + int(rng() % 3); edit < edits && !t.empty(); ++edit) {
            const size_t at = rng() % t.size();
            // Erasing near the end is fine: a count that reaches past the end just removes what is
            // left.
            if (rng() % 2) t.erase(at, 1 + rng() % 3);
            else t.insert(at, pieces[rng() % std::size(pieces)]);
        }
        const std::optional<nlohmann::json> plain = engine::readPlainJson(t);
        // Texts left to the library are skipped, since the claim is only about those the plain
        // reader takes.
        if (!plain) continue;
        ++plainlyRead;
        const std::optional<nlohmann::json> library = libraryValue(t);
        ASSERT_TRUE(library) << "the library refuses what the plain reader took: " << t;
        ASSERT_TRUE(sameValue(*plain, *library)) << t;
    }
    // Guards against a plain reader that refuses nearly everything, which would pass the loop
    // without comparing much.
    EXPECT_GT(plainlyRead, 1000) << "the damage leaves many texts readable";
}

} // namespace
