// The enemies' drive level played headless: the walker notices the fire truck driven at it,
// stands and swings its club, which destroys the truck, and pauses after the hit.

#include "DriveLevelFixture.h"

#include "game/hazards/Enemy.h"
#include "game/hazards/Enemy_Sight.h"
#include "game/vehicles/explosionMaster.h"

namespace e2e_support {
namespace {

TEST_F(DriveLevels, TheWalkerNoticesTheFireTruckAndItsClubDestroysIt) {
    start("DriveEnemies");
    if (HasFatalFailure()) return;
    auto& counter = *find("FireTruck/Body/Explosions").getComponent<game::explosionMaster>();
    auto& walker = *find("WalkingEnemy/Enemy").getComponent<game::Enemy>();
    auto& sight = *find("WalkingEnemy/Enemy/Sight").getComponent<game::Enemy_Sight>();
    play({"1 touch-begin 0 RightLeftGroup/RightButton"});
    bool noticed = false;
    for (int n = 0; n < 900 && counter.actualExplosionCount == 0; ++n) {
        frames(1);
        noticed |= sight.insight;
    }
    EXPECT_TRUE(noticed);
    ASSERT_EQ(counter.actualExplosionCount, 100) << "the truck at x " << at("FireTruck/Body").x;
    EXPECT_EQ(walker.direction, 0) << "it stood to strike";
    EXPECT_TRUE(walker.delayAfterAttackFlag);
    for (int n = 0; n < 600 && !level().MissionFailedDisplayed; ++n) frames(1);
    EXPECT_TRUE(level().MissionFailedDisplayed);
}

} // namespace
} // namespace e2e_support
