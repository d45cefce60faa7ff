// The trap drive level played headless: the excavator driven into the lava pit is destroyed and
// the failed window opens.

#include "DriveLevelFixture.h"

#include "game/hazards/lava.h"
#include "game/vehicles/explosionMaster.h"

namespace e2e_support {
namespace {

TEST_F(DriveLevels, AnExcavatorDrivenIntoLavaExplodesAndTheFailedWindowOpens) {
    start("DriveHazards");
    if (HasFatalFailure()) return;
    auto* counter = find("Excavator/Body/Explosions").getComponent<game::explosionMaster>();
    ASSERT_NE(counter, nullptr);
    play({"1 touch-begin 0 RightLeftGroup/RightButton"});
    for (int n = 0; n < 900 && !counter->explosionStarted; ++n) frames(1);
    ASSERT_TRUE(counter->explosionStarted) << "the excavator at x " << at("Excavator/Body").x;
    EXPECT_EQ(counter->actualExplosionCount, 100);
    EXPECT_TRUE(find("LavaPool").getComponent<game::lava>()->killed);
    EXPECT_TRUE(level().missionEnd);
    EXPECT_FALSE(level().MissionFailedDisplayed);
    for (int n = 0; n < 600 && !level().MissionFailedDisplayed; ++n) frames(1);
    EXPECT_TRUE(level().MissionFailedDisplayed) << "after the explosions have faded";
}

} // namespace
} // namespace e2e_support
