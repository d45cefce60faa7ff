// DriveDig played headless: the drill excavator bores into the tunnel rock, the opening growing
// behind it and the rock's collider giving way ahead of it.

#include "DriveLevelFixture.h"

#include "engine/physics/PolygonCollider2D.h"
#include "game/vehicles/tools/DrillBit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using e2e_support::DriveLevels;

class DriveDig : public DriveLevels {};

TEST_F(DriveDig, TheRunningDrillBoresIntoTheTunnelRock) {
    start("DriveDig");
    ASSERT_EQ(control->activeVehicle()->name(), "DrillExcavator");
    const float rockLeft = at("TunnelRock").x;
    play({"1 tap 0 ActionButton", "5 touch-begin 0 RightLeftGroup/RightButton", "400 touch-end 0 RightLeftGroup/RightButton"});
    frames(420);
    ASSERT_TRUE(find("DrillExcavator/Body/Drill").getComponent<game::DrillBit>()->startAction);
    const float front = at("DrillExcavator/Body").x + 2.95f;
    EXPECT_GT(front, rockLeft + 1) << "the vehicle went into the rock";
    EXPECT_GT(find("TunnelRock/Mask").transform().localScale().x, 1) << "the opening shows behind the drill";
    float cut = 1e9f;
    for (engine::Vec2 p : find("TunnelRock").getComponent<engine::PolygonCollider2D>()->getPath(0)) cut = std::min(cut, p.x);
    EXPECT_GT(cut, 1) << "the collider was cut back";
}

} // namespace
