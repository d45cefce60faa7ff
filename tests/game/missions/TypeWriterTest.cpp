// The mission text's reading time: counted in UTF-16 units, one wait per character on the
// schedule from the start, two seconds more; a new text's timing replaces the old one.

#include "game/missions/MissionFixture.h"

#include "engine/core/Log.h"

namespace {

class TypeWriterTest : public mission_test::MissionFixture {
protected:
    /// Game seconds from opening `text` until its timing closes the window.
    double readingTime(const std::string& text) {
        skipIntro();
        const double start = gameTime();
        level().createMissionWindow(text);
        if (framesUntil([&] { return writer().i > 0 || tracker().missionTypingOngoing; }) < 0) return -1;
        if (framesUntil([&] { return !tracker().missionTypingOngoing; }) < 0) return -1;
        return gameTime() - start;
    }
    static std::string repeat(const std::string& piece, int n) {
        std::string s;
        for (int k = 0; k < n; ++k) s += piece;
        return s;
    }
};

TEST(TypeWriterLength, CountsUtf16UnitsNotBytes) {
    struct Case {
        const char* text;
        int units;
    };
    for (Case c : {Case{"", 0}, Case{"Drive", 5}, Case{"Привет", 6}, Case{"挖掘机", 3}, Case{"مرحبا", 5},
                   Case{"a\xF0\x9F\x9A\x9C" "b", 4} /* a tractor emoji is a surrogate pair */, Case{"\xFF" "x", 2}})
        EXPECT_EQ(game::TypeWriter::utf16Length(c.text), c.units) << c.text;
}

TEST_F(TypeWriterTest, FortyCyrillicCharactersAtTwentyAreTwoPlusTwoSeconds) {
    startMission({}, mission_test::Json::array(), 20);
    const std::string text = repeat("Ж", 40);
    ASSERT_EQ(text.size(), 80u);
    const double t = readingTime(text);
    EXPECT_NEAR(t, 4.0, 2.5 / 60) << "40 units / 20 + 2, not 80 bytes / 20 + 2";
    EXPECT_EQ(object("Canvas/MissionWindow/MissionText").getComponent<engine::Label>()->text, text);
    EXPECT_EQ(writer().i, 40);
}

TEST_F(TypeWriterTest, ASpeedAtOrBelowZeroKeepsTheTextUpForTwoSecondsOnly) {
    for (float speed : {0.f, -5.f}) {
        startMission({}, mission_test::Json::array(), speed);
        engine::LogCapture log;
        EXPECT_NEAR(readingTime("Drive to the flag"), 2.0, 2.5 / 60) << speed;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "TypeSpeed")) << speed;
    }
}

TEST_F(TypeWriterTest, ANewTextStopsTheTimingOfTheOneBefore) {
    startMission({}, mission_test::Json::array(), 20);
    skipIntro();
    level().createMissionWindow(repeat("a", 100)); // would close at 7 s
    eng.frames(60);
    level().destroyMissionWindow(); // as the hints window does
    ASSERT_GT(framesUntil([&] { return !level().MissionDisplayed; }), 0);
    const double second = gameTime();
    level().createMissionWindow(repeat("b", 160)); // closes 10 s after it opened
    framesUntil([&] { return gameTime() >= 7.5; });
    EXPECT_TRUE(level().MissionDisplayed) << "the first text's timing is gone";
    EXPECT_TRUE(tracker().missionTypingOngoing);
    framesUntil([&] { return !tracker().missionTypingOngoing; });
    EXPECT_NEAR(gameTime() - second, 10.0, 3.0 / 60);
}

} // namespace
