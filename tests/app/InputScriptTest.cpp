/*
 * Checks the input script from text to effect: parsing and its error messages, loading from disk,
 * and applying actions to a running engine's input. Tests that drive the engine start it first and
 * then call apply() with a frame number, counted from 1. Where several frames matter to the input
 * state, eng->frame() follows each apply() to move the engine on.
 */
#include "app/InputScript.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

TEST(InputScript, ActionsReachTheInputOnTheirFrame) {
    std::string error;
    auto script = app::InputScript::parse("# drive\n2 press 10 20\n3 release 10 20\n4 tap 5 5\n4 key escape\n", "t", &error);
    ASSERT_TRUE(script) << error;
    testing_support::TestEngine eng;
    eng.start();
    engine::Input& in = eng->input();
    auto frame = [&](int f) {
        // The press, release and back flags are read between apply() and eng->frame(), while they
        // belong to this frame; the press of frame 2 is expected to be gone when frame 3 is read.
        script->apply(f, *eng);
        bool down = in.mouseButtonDown(), up = in.mouseButtonUp(), back = in.backKeyDown();
        eng->frame(1.f / 60);
        return std::tuple{down, up, back};
    };
    EXPECT_EQ(frame(1), std::make_tuple(false, false, false));
    EXPECT_EQ(frame(2), std::make_tuple(true, false, false));
    EXPECT_EQ(frame(3), std::make_tuple(false, true, false));
    EXPECT_EQ(frame(4), std::make_tuple(true, false, true));
    // The script has no line for frame 5: the release comes from the tap on frame 4, whose press
    // shared its frame with the escape key, seen here as the back key.
    EXPECT_EQ(frame(5), std::make_tuple(false, true, false)) << "a tap releases on the next frame";
    EXPECT_EQ(in.mousePosition(), engine::Vec2(5, 5));
}

TEST(InputScript, BadLinesAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The blank first line in the second case still counts, hence "t:2". 2147483647 is the largest
    // 32-bit int, and a tap also needs the frame after its own, so the last usable frame is one
    // lower. 1e400 is beyond the range of a double and is reported like a missing coordinate.
    for (Case c : {Case{"x press 1 2", "t:1: expected a frame number"}, Case{"\n0 key escape", "t:2: frames count from 1"},
                   Case{"1 press 1", "t:1: press needs x and y"}, Case{"1 key f13", "t:1: key needs one of"},
                   Case{"1 jump", "t:1: unknown action \"jump\""}, Case{"1 pause now", "t:1: unexpected \"now\""},
                   Case{"2147483647 tap 10 10", "t:1: frames go up to 2147483646"},
                   Case{"1 move 1e400 0", "t:1: move needs x and y"}}) {
        std::string error;
        EXPECT_FALSE(app::InputScript::parse(c.text, "t", &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    }
}

// Only a regular file of bounded size is a script: a folder is not an empty one, and a device
// that never ends is not read until memory runs out.
TEST(InputScript, LoadsOnlyARegularFileOfBoundedSize) {
    const auto dir = testing_support::uniqueTempDir("script");
    const auto big = dir / "big.txt";
    std::ofstream(big).close();
    // 17u << 20 is 17 MiB (17,825,792 bytes); resizing sets the length without writing that much
    // data.
    std::filesystem::resize_file(big, 17u << 20);
    const std::string fifo = (dir / "fifo").string();
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // loader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::filesystem::path file;
        const char* expected;
    } cases[] = {
        {dir, "Is a directory"},
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
        {big, "larger than"},
        {dir / "absent.txt", "No such file"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::InputScript::load(c.file, &error)) << c.file;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // Whatever the cause, the message must also say that it was the input script that failed
        // to load.
        EXPECT_NE(error.find("input script"), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

// A frame costs the actions due on it, however long the script (a scan of all of them each frame
// made 100,000 frames take a quarter of a minute); lines need not be in frame order.
TEST(InputScript, EachFrameCostsOnlyItsOwnActions) {
    constexpr int kFrames = 100000;
    std::string text = "3 move 7 7\n";
    // Written from the last frame to the first, so the parser gets the lines in reverse. Frame 3
    // has two: "3 move 7 7" at the top and "3 move 3 1" near the end; the later line wins, giving
    // (3, 1).
    for (int f = kFrames; f >= 1; --f) text += std::to_string(f) + " move " + std::to_string(f % 640) + " 1\n";
    std::string error;
    auto script = app::InputScript::parse(text, "t", &error);
    ASSERT_TRUE(script) << error;
    testing_support::TestEngine eng;
    eng.start();
    const auto start = std::chrono::steady_clock::now();
    // eng->frame() is left out on purpose of the loop, so the time measured is that of apply()
    // alone.
    for (int f = 1; f <= kFrames; ++f) {
        script->apply(f, *eng);
        if (f == 3) EXPECT_EQ(eng->input().mousePosition(), engine::Vec2(3, 1)) << "a frame's lines in their order";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // 100000 % 640 is 160, so the pointer ends at (160, 1).
    EXPECT_EQ(eng->input().mousePosition(), engine::Vec2(kFrames % 640, 1));
}

// A finger that is down cannot begin again (a dropped end): the second begin moves it.
TEST(InputScript, RepeatedTouchBeginWithOneFingerKeepsOneTouch) {
    for (bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch ? "multi-touch" : "single touch");
        std::string error;
        // Covers a repeat within one frame (5,5 then 6,6) and one on the next frame, while the
        // finger is still held (7,7). No touch-end appears, so a count of 2 would mean that a
        // repeat had added a second touch.
        auto script = app::InputScript::parse("1 touch-begin 0 5 5\n1 touch-begin 0 6 6\n2 touch-begin 0 7 7\n", "t", &error);
        ASSERT_TRUE(script) << error;
        testing_support::TestEngine eng;
        eng.start();
        eng->input().setMultiTouchEnabled(multiTouch);
        script->apply(1, *eng);
        ASSERT_EQ(eng->input().touchCount(), 1);
        EXPECT_EQ(eng->input().touches()[0].position, engine::Vec2(6, 6));
        eng->frame(1.f / 60);
        script->apply(2, *eng);
        ASSERT_EQ(eng->input().touchCount(), 1);
        EXPECT_EQ(eng->input().touches()[0].position, engine::Vec2(7, 7));
    }
}

} // namespace
