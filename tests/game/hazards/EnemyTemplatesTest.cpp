// The shipped enemy templates on flat ground beside a wheeled vehicle: they load whole, tagged and
// layered for the bombs, the walker patrols, notices the vehicle and swings its club, whose
// collider its animation switches on only during the swing and which destroys the vehicle, and the
// flying enemy's dive switches its claws on.

#include "EnemyFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/hazards/flying_enemy.h"
#include "game/vehicles/explosionMaster.h"

namespace hazards_test {
namespace {

// Loads the enemies from the shipped templates instead of the hand-written scene of `loadEnemy`,
// so that the assets themselves are tested.
class EnemyTemplatesTest : public EnemyFixture {
protected:
    EnemyTemplatesTest() { withShippedAssets(); }

    // The ground's top lies at y -2 and runs from x -30 to 70, so both enemies and a truck at 40
    // are above it. The truck's body is kinematic and stays where it is put: its box reaches down
    // to -1.5 - 0.4 = -1.9, just clear of the ground. The flying enemy starts at x 30, well away
    // from the walker.
    void loadWithTruckAt(float truckX) {
        const std::string ground = R"({"name": "Ground", "layer": "Ground", "transform": {"position": [-30, -2]},
            "components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [100, 0], [100, -6], [0, -6]]]}]})";
        const std::string truck = R"({"name": "Truck", "components": [{"type": "VehicleParam", "WheelsBody": "Truck/Body"},
              {"type": "VehicleHealth", "allowedHits": 3, "explosionsCount": 1, "ExplosionsObj": ["Truck/Body/Explosions/E0"]}],
            "children": [{"name": "Body", "layer": "Vehicle", "transform": {"position": [)" +
                                  std::to_string(truckX) + R"(, -1.5]},
              "components": [{"type": "RigidBody2D", "bodyType": "kinematic"}, {"type": "BoxCollider2D", "size": [2, 0.8]}],
              "children": [{"name": "Explosions", "components": [{"type": "explosionMaster"}],
                            "children": [{"name": "E0", "active": false}]}]}]})";
        load(scene(ground + "," + truck +
                       R"(, {"template": "WalkingEnemy", "transform": {"position": [0, -1.28]}},
                          {"template": "FlyingEnemy", "transform": {"position": [30, 1.6]}})",
                   "\"Truck\""));
    }
};

TEST_F(EnemyTemplatesTest, BothLoadWholeWithTheTagsAndLayerOfEnemies) {
    // Must exist before the load, because errors about the templates are logged while the scene is
    // built. The search for "nemy" below matches both "Enemy" and "enemy".
    engine::LogCapture log;
    loadWithTruckAt(40);
    step(2);
    // The bare truck lacks what a real vehicle has; that is not the enemies' business.
    for (const auto& line : log.lines())
        if (line.text.find("nemy") != std::string::npos) {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        }
    const int enemyLayer = 10; // the layer a bomb goes off for
    EXPECT_EQ(find("WalkingEnemy/Enemy").tag(), "running_enemy");
    EXPECT_EQ(find("WalkingEnemy/Enemy").layer(), enemyLayer);
    EXPECT_EQ(find("FlyingEnemy").tag(), "enemy");
    EXPECT_EQ(find("FlyingEnemy/Bird").layer(), enemyLayer);
    const game::Enemy& walker = get<game::Enemy>("WalkingEnemy/Enemy");
    // These references are given as paths in the template; a path that no longer resolves would
    // leave one of them empty.
    EXPECT_TRUE(walker.near_attack && walker.mainCollider && walker.leftMarker && walker.rightMarker);
    EXPECT_EQ(get<game::enemy_healthbar>("WalkingEnemy/HealthBar").starthealth, 3);
    const auto* controller = get<engine::Animator>("WalkingEnemy/Enemy").controller.get();
    ASSERT_NE(controller, nullptr);
    // An index of 0 or more means the name exists in the controller. The enemy drives its animator
    // by these names, so renaming one in the asset must fail here.
    for (const char* p : {"attack", "run", "die", "hurt"}) EXPECT_GE(controller->parameterIndex(p), 0) << p;
    for (const char* s : {"attack", "hurt"}) EXPECT_GE(controller->stateIndex(s), 0) << s;
}

TEST_F(EnemyTemplatesTest, TheWalkerStaysOnItsFeetPatrolsAndItsClubDestroysAVehicleInReach) {
    loadWithTruckAt(40);
    step(100);
    EXPECT_TRUE(get<engine::Animator>("WalkingEnemy/Enemy").isInState("run"));
    EXPECT_NEAR(find("WalkingEnemy/Enemy").transform().position().y, -1.33f, 0.05f) << "it stands on the ground";
    const float x = find("WalkingEnemy/Enemy").transform().position().x;
    // The truck is moved next to the walker wherever its patrol has taken it, 1.8 to its right, so
    // the test does not depend on the exact position after two seconds.
    find("Truck/Body").transform().setPosition({x + 1.8f, -1.5f, 0});
    auto& club = get<engine::PolygonCollider2D>("WalkingEnemy/Enemy/Attack");
    const auto& counter = get<game::explosionMaster>("Truck/Body/Explosions");
    bool swung = false, struck = false;
    // Ends with the first hit, or after 150 steps (3 s) if none comes. The two flags gather what
    // was seen on the way, since the swing and its collider are on for only part of that time.
    for (int i = 0; i < 150 && counter.actualExplosionCount == 0; ++i) {
        step();
        swung |= get<engine::Animator>("WalkingEnemy/Enemy").isInState("attack");
        struck |= club.enabled();
    }
    // Read straight after the loop, because the pause is timed and further steps could end it.
    const bool paused = get<game::Enemy>("WalkingEnemy/Enemy").delayAfterAttackFlag;
    EXPECT_TRUE(swung);
    EXPECT_TRUE(struck) << "the club's collider is on during the swing";
    EXPECT_EQ(counter.actualExplosionCount, 100);
    EXPECT_TRUE(paused) << "the walker pauses after its hit";
}

TEST_F(EnemyTemplatesTest, TheFlyingEnemysDiveSwitchesItsClawsOn) {
    loadWithTruckAt(40);
    const auto& claws = *get<game::flying_enemy>("FlyingEnemy").col;
    step(100); // 2 s: still cruising
    EXPECT_FALSE(claws.enabled());
    const float cruising = find("FlyingEnemy/Bird").transform().position().y;
    // Three seconds in all, by which time the dive must be under way and the bird more than one
    // unit below its cruising height.
    step(50);
    EXPECT_TRUE(claws.enabled());
    EXPECT_TRUE(claws.gameObject().activeInHierarchy());
    EXPECT_LT(find("FlyingEnemy/Bird").transform().position().y, cruising - 1);
}

} // namespace
} // namespace hazards_test
