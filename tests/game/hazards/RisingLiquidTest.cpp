// Rising water and oil: the gauge on the controls window, the rise from one game second after the
// start, the failure at the mark (also for a liquid placed at it), and what stops the rise.

#include "HazardsFixture.h"

#include "engine/ui/Image.h"
#include "game/hazards/RisingLiquid.h"

#include <cmath>

namespace hazards_test {
namespace {

struct Liquid {
    const char* type;
    const char* holder;
};

// The mark and the liquid are separate root objects, and the component refers to the mark by name.
// The distance to rise is markY - y, so a case at or above its mark needs only other numbers here.
Json liquid(const Liquid& l, float y, float markY, float speed) {
    return Json::array({{{"name", "Mark"}, {"transform", {{"position", {0, markY}}}}},
                        {{"name", "Liquid"},
                         {"transform", {{"position", {0, y}}}},
                         {"components", {{{"type", l.type}, {"marker", "Mark"}, {"riseSpeed", speed}}}}}});
}

// Each test below runs once for water and once for oil; only the component type and the gauge
// holder's name differ between the two.
class RisingLiquidTest : public HazardsFixture, public testing::WithParamInterface<Liquid> {
protected:
    game::RisingLiquid& rise() { return *object("Liquid").getComponent<game::RisingLiquid>(); }
    std::string holder() { return std::string("Canvas/ControlsWindow/") + GetParam().holder; }
    float fill() { return object(holder() + "/Circle").getComponent<engine::Image>()->fillAmount(); }
    float height() { return object("Liquid").transform().position().y; }
};

// The clock runs at 60 frames a second. The first 59 frames end just short of one second, so the
// height is still 0. The next 121 bring the total to 180 frames, or 3 s, of which 2 s are rise at
// speed 1. That puts the liquid near 2 of 4 units and the gauge near 1 - 2/4 = 0.5.
TEST_P(RisingLiquidTest, TheGaugeShowsFullRisesAfterOneSecondAndEmptiesTowardsTheMark) {
    startHazards(liquid(GetParam(), 0, 4, 1));
    EXPECT_TRUE(object(holder()).activeSelf());
    EXPECT_FLOAT_EQ(rise().initialDistance, 4);
    eng.frames(1);
    EXPECT_FLOAT_EQ(fill(), 1);
    eng.frames(58);
    EXPECT_FLOAT_EQ(height(), 0) << "still for the first game second";
    eng.frames(121); // two seconds of rise
    EXPECT_NEAR(height(), 2, 2.0 / 60);
    EXPECT_NEAR(fill(), 0.5f, 0.01f);
    EXPECT_FALSE(level().missionEnd);
}

TEST_P(RisingLiquidTest, ReachingTheMarkFailsTheLevelOnceAndStopsTheRise) {
    // At speed 1 the 0.5 units take 30 frames, after 60 still ones, which gives the 90 expected
    // below.
    startHazards(liquid(GetParam(), 0, 0.5f, 1));
    const int frames = framesUntil([&] { return level().missionEnd; }, 200);
    EXPECT_NEAR(frames, 90, 2) << "one still second, then half a second of rise";
    EXPECT_TRUE(rise().gameOverTriggered);
    const float stopped = height();
    // This call also runs about 60 more frames, in which a liquid that had not stopped would climb
    // by another unit. The height comparison after it relies on that.
    EXPECT_NEAR(realSecondsUntilFailed(), 1.0, 1.5 / 60);
    EXPECT_FLOAT_EQ(height(), stopped);
    EXPECT_NEAR(fill(), 0, 0.02f) << "at most a frame's rise past the mark";
}

TEST_P(RisingLiquidTest, ALiquidPlacedAtItsMarkShowsAnEmptyGaugeAndFailsInItsFirstFrame) {
    // The starting distance is 2 - 2 = 0, so dividing the remaining distance by it would give 0/0.
    // The NaN check pins down that this case is handled apart.
    startHazards(liquid(GetParam(), 2, 2, 1));
    eng.frames(1);
    EXPECT_FALSE(std::isnan(fill()));
    EXPECT_FLOAT_EQ(fill(), 0);
    EXPECT_TRUE(level().missionEnd);
}

TEST_P(RisingLiquidTest, ALiquidAboveItsMarkFailsInItsFirstFrameWithAFullGauge) {
    // The remaining and the starting distance are both 2 - 3 = -1. Their ratio is 1, which agrees
    // with the full gauge expected although the level has already failed.
    startHazards(liquid(GetParam(), 3, 2, 1));
    eng.frames(1);
    EXPECT_TRUE(level().missionEnd);
    EXPECT_FLOAT_EQ(fill(), 1);
}

TEST_P(RisingLiquidTest, TheSuccessWindowStopsTheRiseButTheEndFlagAloneDoesNot) {
    // The mark is far off on purpose. After 120, 30 and 60 frames the liquid could have risen at
    // most about 2.5 of the 10 units, so reaching the mark cannot be what stops it.
    startHazards(liquid(GetParam(), 0, 10, 1));
    eng.frames(120);
    level().missionEnd = true;
    const float before = height();
    eng.frames(30);
    EXPECT_GT(height(), before) << "the end flag alone does not stop it";
    level().createSuccessfulWindow();
    const float atWindow = height();
    eng.frames(60);
    EXPECT_FLOAT_EQ(height(), atWindow);
}

TEST_P(RisingLiquidTest, WithoutItsGaugeItWarnsOnceForEachPartAndStillFails) {
    // Passing false loads the mission without the two gauge holders. The 0.2 units take about 60 +
    // 12 frames, well inside the limit of 200, and framesUntil gives a negative number when the
    // limit runs out.
    startHazards(liquid(GetParam(), 0, 0.2f, 1), false);
    const std::string name = GetParam().holder;
    EXPECT_EQ(log.count("⚠️ Could not find '" + name + "' in Canvas hierarchy."), 1);
    EXPECT_EQ(log.count("⚠️ Could not find UI Image at path: Canvas/ControlsWindow/" + name + "/Circle"), 1);
    EXPECT_GT(framesUntil([&] { return level().missionEnd; }, 200), 0);
}

INSTANTIATE_TEST_SUITE_P(Liquids, RisingLiquidTest,
                         testing::Values(Liquid{"waterRise", "WaterCountdownHolder"}, Liquid{"OilContainerRise", "OilCountdownHolder"}),
                         [](const auto& info) { return std::string(info.param.type); });

} // namespace
} // namespace hazards_test
