#include "app/InputScript.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(InputScript, ActionsReachTheInputOnTheirFrame) {
    std::string error;
    auto script = app::InputScript::parse("# drive\n2 press 10 20\n3 release 10 20\n4 tap 5 5\n4 key escape\n", "t", &error);
    ASSERT_TRUE(script) << error;
    testing_support::TestEngine eng;
    eng.start();
    engine::Input& in = eng->input();
    auto frame = [&](int f) {
        script->apply(f, *eng);
        bool down = in.mouseButtonDown(), up = in.mouseButtonUp(), back = in.backKeyDown();
        eng->frame(1.f / 60);
        return std::tuple{down, up, back};
    };
    EXPECT_EQ(frame(1), std::make_tuple(false, false, false));
    EXPECT_EQ(frame(2), std::make_tuple(true, false, false));
    EXPECT_EQ(frame(3), std::make_tuple(false, true, false));
    EXPECT_EQ(frame(4), std::make_tuple(true, false, true));
    EXPECT_EQ(frame(5), std::make_tuple(false, true, false)) << "a tap releases on the next frame";
    EXPECT_EQ(in.mousePosition(), engine::Vec2(5, 5));
}

TEST(InputScript, BadLinesAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    for (Case c : {Case{"x press 1 2", "t:1: expected a frame number"}, Case{"\n0 key escape", "t:2: frames count from 1"},
                   Case{"1 press 1", "t:1: press needs x and y"}, Case{"1 key f13", "t:1: key needs one of"},
                   Case{"1 jump", "t:1: unknown action \"jump\""}, Case{"1 pause now", "t:1: unexpected \"now\""}}) {
        std::string error;
        EXPECT_FALSE(app::InputScript::parse(c.text, "t", &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    }
}

} // namespace
