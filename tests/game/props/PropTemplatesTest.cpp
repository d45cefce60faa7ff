// The shipped prop templates: they load whole, the water sprays reach the fires' layer, and real
// strikes of the wrecking ball and of the jackhammer's bit crack a shipped stone.

#include "PropsFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/LevelObjects.h"
#include "game/props/Stonecrack.h"
#include "game/props/TreeCutter.h"
#include "game/props/burning_Tree.h"
#include "game/props/fireCollider.h"
#include "game/vehicles/tools/JackHammer.h"

namespace props_test {
namespace {

class PropTemplatesTest : public PropsFixture {
protected:
    PropTemplatesTest() { withShippedAssets(); }
};

TEST_F(PropTemplatesTest, EveryPropLoadsWithItsPartsInPlace) {
    engine::LogCapture log;
    loadLevel(R"({"template": "Fire"}, {"template": "BurningTree"}, {"template": "VolcanoRock"}, {"template": "Stone"},
                 {"template": "StoneWall"}, {"template": "SawTree"}, {"template": "WoodenLog"})",
              "");
    step(2);
    // The small level around them has no pause window for the skip button; that is not the props'.
    for (const auto& line : log.lines())
        if (line.text.find("SkipLevelButton") == std::string::npos) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    const game::Fire& fire = get<game::Fire>("Fire");
    EXPECT_TRUE(fire.waterSmoke);
    EXPECT_EQ(fire.fireObj.size(), 2u);
    for (const auto& flame : fire.fireObj) EXPECT_TRUE(flame);
    EXPECT_TRUE(get<game::fireCollider>("Fire").box) << "the box the water hits shrinks with the fire";
    EXPECT_EQ(get<game::burning_Tree>("BurningTree").fireObj.size(), 2u);
    for (const char* stone : {"Stone", "StoneWall"}) {
        const auto& cracks = get<game::Stonecrack>(stone).crackObj;
        EXPECT_EQ(cracks.size(), 3u) << stone;
        for (const auto& c : cracks) EXPECT_TRUE(c && !c->activeSelf()) << stone;
        EXPECT_NE(find(std::string(stone) + "/DestroySmoke").getComponent<engine::ParticleSystem>(), nullptr);
    }
    EXPECT_TRUE(get<game::TreeCutter>("SawTree").topRb);
    EXPECT_TRUE(get<game::TreeCutter>("SawTree").cutMark);
    EXPECT_NE(find("Wooden_Log").getComponent<game::LevelObjects>(), nullptr) << "the saw's sparks know a log by its mark";
}

TEST_F(PropTemplatesTest, EveryWaterSprayHitsTheFiresLayer) {
    loadLevel(R"({"template": "Fire"}, {"template": "FireTruck"}, {"template": "WaterCannon"}, {"template": "water_drop"})", "");
    const int fireLayer = find("Fire").layer();
    EXPECT_NE(fireLayer, 0);
    for (const char* spray : {"FireTruck/WaterHose/water", "WaterCannon/Nozzle", "water_drop"}) {
        EXPECT_EQ(find(spray).tag(), "waterSpray") << spray;
        EXPECT_TRUE(get<engine::ParticleSystem>(spray).collidesWith.contains(fireLayer)) << spray;
    }
}

TEST_F(PropTemplatesTest, AWreckingBallSwungIntoAStoneCracksIt) {
    loadLevel(R"({"template": "Stone", "transform": {"position": [0, 0]}},
                 {"name": "WrekkingBall", "transform": {"position": [-3, 0]}, "components": [
                   {"type": "RigidBody2D", "gravityScale": 0, "mass": 20}, {"type": "CircleCollider2D", "radius": 0.5}]})",
              "");
    body("WrekkingBall").setVelocity({6, 0});
    step(40);
    EXPECT_EQ(get<game::Stonecrack>("Stone").crackCount, 1);
}

// The stone knows the jackhammer by the body that touches it, "Hammer": the moving bit must carry
// a shape of that body, or its strokes never reach the stone. The hammer is held still over the
// stone, so that every stroke that reaches down far enough is one hit.
TEST_F(PropTemplatesTest, TheShippedJackhammersStrokesCrackAStoneBelowIt) {
    loadLevel(R"({"name": "Ground", "transform": {"position": [0, -2]}, "components": [{"type": "BoxCollider2D", "size": [40, 1], "offset": [0, -0.5]}]},
                 {"template": "ExcavatorJackhammer", "name": "Jack", "transform": {"position": [0, -0.95]},
                  "overrides": {"Hammer": {"components": {"RigidBody2D": {"constraints": ["freezePositionX", "freezePositionY", "freezeRotation"]}}}}},
                 {"template": "Stone", "transform": {"position": [3.9, -1.65], "scale": [0.5, 0.5]}})",
              R"("Jack")");
    step(30);
    auto& stone = get<game::Stonecrack>("Stone");
    EXPECT_EQ(stone.jackhammerCount, 0) << "a stopped jackhammer counts nothing";
    get<game::JackHammer>("Jack/Hammer/Bit").startAction = true;
    for (int i = 0; i < 1500 && stone.crackCount == 0; ++i) step();
    EXPECT_EQ(stone.jackhammerCount, game::Stonecrack::hitsPerCrack);
    EXPECT_EQ(stone.crackCount, 1);
}

// The rock lights the dust under the screw while it is ground; the screw's detector puts it out
// once the rock is no longer at the drill, though the rock itself is still whole.
TEST_F(PropTemplatesTest, TheScrewsDustStopsWhenTheRockItGrindsLeavesItsDetector) {
    loadLevel(R"({"name": "Ground", "transform": {"position": [0, -2]}, "components": [{"type": "BoxCollider2D", "size": [40, 1], "offset": [0, -0.5]}]},
                 {"template": "ExcavatorScrew", "name": "Screw", "transform": {"position": [0, -0.95]}},
                 {"template": "CrushRock", "overrides": {"CrushRock": {"transform": {"position": [3.9, -1.3]}}}})",
              R"("Screw")");
    engine::GameObject& dust = find("Screw/Drill/SmokeHolder");
    EXPECT_FALSE(dust.activeSelf());
    for (int i = 0; i < 100 && !dust.activeSelf(); ++i) step();
    ASSERT_TRUE(dust.activeSelf()) << "the drill grinding the rock raises its dust";
    find("CrushRock").transform().setPosition({12, -1.5, 0});
    step(3);
    EXPECT_TRUE(exists("CrushRock"));
    EXPECT_FALSE(dust.activeSelf());
}

// The fire takes its object's box when it goes out: the rock's own outline must not be that box,
// or the released rock would fall through the ground.
TEST_F(PropTemplatesTest, APutOutVolcanicRockDropsOntoTheGroundAndStaysThere) {
    loadLevel(R"({"name": "Ground", "components": [{"type": "BoxCollider2D", "size": [20, 1], "offset": [0, -0.5]}]},
                 {"name": "Hose", "tag": "waterSpray"},
                 {"template": "VolcanoRock", "transform": {"position": [0, 3]}})",
              "");
    step(2);
    auto& fire = get<game::Fire>("VolcanoRock");
    for (int i = 0; i < 200 && !fire.fireExtinguished; ++i) {
        water("VolcanoRock", "Hose");
        step(1);
    }
    ASSERT_TRUE(fire.fireExtinguished);
    step(150);
    EXPECT_NEAR(find("VolcanoRock").transform().position().y, 1, 0.1f) << "resting on the ground";
}

} // namespace
} // namespace props_test
