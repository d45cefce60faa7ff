// A burning tree across a lava pool (level 66), sprayed by the fire truck stopped at the pool's
// edge. The tree's two fires stand one above the other, and the spray of a level hose lands in a
// band only about a unit wide: from a stand much nearer or farther than eight units it reaches only
// one of them, and the other, which the weakened fire's shrinking box lets the spray miss, grows
// back for ever. Where lava keeps the truck off the one good stand, the hose must be aimed: raised
// (the right up button), the spray climbs onto the crown.

#include "DriveLevelFixture.h"

#include "game/props/Fire.h"

namespace e2e_support {
namespace {

TEST_F(DriveLevels, AFarBurningTreeIsPutOutOnlyWithTheHoseAimedAtItsCrown) {
    struct Case {
        bool raiseHose;
        bool crownOut;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.raiseHose ? "hose raised" : "hose level");
        start("66");
        if (HasFatalFailure()) return;
        std::vector<std::string> touches = {"1 tap 0 ActionButtonLarge", "250 touch-begin 0 RightLeftGroup/RightButton",
                                            "405 touch-end 0 RightLeftGroup/RightButton"};
        if (c.raiseHose)
            touches.insert(touches.end(), {"650 touch-begin 1 RightUpDownButton/UpButton",
                                           "665 touch-end 1 RightUpDownButton/UpButton"});
        play(touches);
        frames(640);
        const float gap = at("TreeB").x - at("FireTruck/Body").x;
        EXPECT_GT(gap, 8.4f) << "the truck stands at the lava's edge, beyond the tree's one good stand";
        EXPECT_TRUE(find("TreeB/TrunkFire").getComponent<game::Fire>()->fireExtinguished) << "the trunk is in reach";
        frames(600);
        EXPECT_EQ(find("TreeB/CrownFire").getComponent<game::Fire>()->fireExtinguished, c.crownOut);
        eng.reset();
    }
}

} // namespace
} // namespace e2e_support
