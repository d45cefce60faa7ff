// Reading JSON from content: lists and objects nested past the limit are refused wherever they
// are, brackets inside strings do not count towards it, and whichever comes first of a syntax
// error and too deep a nesting is the reason given. What is accepted is the value the library
// reads.

#include "engine/core/JsonFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonFile, NestingIsBoundedWhereverItIsAndOnlyOutsideStrings) {
    struct Case {
        const char* what;
        std::string text;
        const char* error; // nullptr: read
    };
    const std::string manyBrackets = "\"" + std::string(300, '[') + "\"";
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
            ASSERT_TRUE(value) << c.what << ": " << error;
            EXPECT_EQ(*value, nlohmann::json::parse(c.text)) << c.what;
        } else {
            EXPECT_FALSE(value) << c.what;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}

} // namespace
