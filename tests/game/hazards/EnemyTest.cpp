/*
 * Drives the walking enemy of `EnemyFixture` through small scenes and checks its patrol, sight,
 * attack, damage, death and health bar. A test places the enemy and the truck with `loadEnemy`,
 * then alternates `step`, which lets physics, scripts and animator run, with changes such as
 * `moveTruck` or `hit`. Distances rest on the fixture's layout: markers at x -3 and 3, a sight
 * area reaching 3 to each side and 1.5 up and down, and a hurt area reaching 0.4. Steps last 0.02
 * s, so step counts stand for times that must fit the clip lengths and waits.
 */
#include "EnemyFixture.h"

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace hazards_test {
namespace {

class EnemyTest : public EnemyFixture {};

// The truck's offset from the enemy, which stands at the origin, and whether the enemy must attack
// from there.
struct ReachCase {
    float dx, dy;
    bool attacks;
};

class EnemyReach : public EnemyTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(EnemyReach, AVehicleInSightIsAttackedUpToTheAttackDistanceOnEachAxis) {
    const ReachCase c = GetParam();
    loadEnemy(0, {c.dx, c.dy});
    enemy().velocity = 0; // the enemy stays where it is, so the distances stay exact
    step(3);
    // Makes sure a case that expects no attack fails for its distance and not because the truck
    // was never seen.
    ASSERT_TRUE(sight().insight);
    EXPECT_EQ(animator().getBool("attack"), c.attacks);
    if (c.attacks) {
        EXPECT_FALSE(animator().getBool("run"));
        EXPECT_EQ(enemy().direction, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, EnemyReach,
                         testing::Values(ReachCase{1, 0, true}, ReachCase{0, 1, true}, ReachCase{-1, -1, true},
                                         ReachCase{1.01f, 0, false}, ReachCase{0, 1.01f, false}, ReachCase{-1, 1.01f, false}));

TEST_F(EnemyTest, OutOfSightItWalksToEachMarkerAndTurnsBack) {
    loadEnemy(0, {50, 0});
    float lo = 0, hi = 0;
    bool facedLeft = false;
    // A round from 0 to 3, to -3 and back is 12 units, or 6 s at 2 units per second.
    for (int i = 0; i < 400; ++i) { // 8 s: more than a whole round at 2 units per second
        step();
        lo = std::min(lo, enemyX());
        hi = std::max(hi, enemyX());
        // Collected along the way, since the enemy may face either side when the loop ends. A
        // negative x scale means it faces left.
        facedLeft |= find("Walker/Enemy").transform().localScale().x < 0;
    }
    EXPECT_FALSE(sight().insight);
    EXPECT_GT(hi, 3);
    // It turns only after passing the marker. One step moves it 2 * 0.02 = 0.04, so the overshoot
    // must stay under 0.1.
    EXPECT_LT(hi, 3.1f);
    EXPECT_LT(lo, -3);
    EXPECT_GT(lo, -3.1f);
    EXPECT_TRUE(facedLeft);
    EXPECT_TRUE(animator().getBool("run"));
}

TEST_F(EnemyTest, BeyondItsMarkerItHoldsWhileItSeesTheVehicleAndWalksBackOnceItLosesIt) {
    // The enemy starts half a unit past its right marker and the truck 2 units further on: within
    // the sight of 3, beyond the attack distance of 1.
    loadEnemy(3.5f, {5.5f, 0});
    step(5);
    ASSERT_TRUE(sight().insight);
    const float held = enemyX();
    step(20);
    EXPECT_EQ(enemy().direction, 0);
    EXPECT_NEAR(enemyX(), held, 1e-4f);
    moveTruck(50, 0);
    step(20);
    EXPECT_EQ(enemy().direction, -1);
    // Twenty steps would carry it 0.8; asking for 0.5 leaves a few steps for the sight to be lost
    // and the walk to begin.
    EXPECT_LT(enemyX(), held - 0.5f);
    EXPECT_LT(find("Walker/Enemy").transform().localScale().x, 0);
}

TEST_F(EnemyTest, InSightBetweenTheMarkersItWalksTowardsTheVehicle) {
    loadEnemy(0, {-2.5f, 0});
    step(30);
    EXPECT_EQ(enemy().direction, -1);
    EXPECT_LT(enemyX(), -0.5f);
}

TEST_F(EnemyTest, TheAttackPartHitsOnlyBetweenItsEventsOfTheAttackAnimation) {
    // The offsets are within reach, but the truck's box spans y 0.3 to 0.7 and so stays clear of
    // the attack part at -0.1 to 0.1. The part can switch on without striking anything.
    loadEnemy(0, {1, 0.5f});
    enemy().velocity = 0;
    auto& part = get<engine::PolygonCollider2D>("Walker/Enemy/Attack");
    step(1);
    EXPECT_FALSE(part.enabled());
    enemy().attackon(); // outside the attack state
    EXPECT_FALSE(part.enabled());
    step(4);
    ASSERT_TRUE(animator().isInState("attack"));
    bool on = false;
    // The attackon event comes 0.2 s into the clip, and 30 steps cover its whole length of 0.6 s.
    for (int i = 0; i < 30 && !on; ++i) {
        step();
        on = part.enabled();
    }
    EXPECT_TRUE(on);
    // On from 0.2 to 0.4 s, the part is read 0.3 s after it came on, near 0.5 s of the clip: after
    // attackoff, and before a repeat could switch it on again.
    step(15); // past the attackoff event
    EXPECT_FALSE(part.enabled());
}

TEST_F(EnemyTest, AfterAHitItStandsUntilItLosesSightAndThePauseIsOver) {
    loadEnemy(0, {1, 0.5f});
    step(5);
    ASSERT_TRUE(animator().getBool("attack"));
    // Called directly in place of a real hit, which this truck's position does not allow.
    enemy().delayAFterAttackOn();
    EXPECT_TRUE(enemy().delayAfterAttackFlag);
    moveTruck(2.5f, 0.5f); // in sight, out of reach
    step(10);
    EXPECT_EQ(enemy().direction, 0);
    moveTruck(50, 0);
    step(20); // 0.4 s: sight lost, the pause goes on
    EXPECT_FALSE(sight().insight);
    EXPECT_EQ(enemy().direction, 0);
    EXPECT_TRUE(animator().getBool("attack"));
    // With the 10 and 20 steps before, 65 in all: 1.3 s since the pause began. The check above
    // falls at 0.6 s, while it still runs.
    step(35); // past one real second
    EXPECT_FALSE(enemy().delayAfterAttackFlag);
    EXPECT_EQ(enemy().direction, 1);
    EXPECT_TRUE(animator().getBool("run"));
    EXPECT_FALSE(animator().getBool("attack"));
}

TEST_F(EnemyTest, ThreeHealthDiesOnTheThirdHitOutsideTheHurtAnimation) {
    loadEnemy(0, {50, 0}, R"(, "health": 3)");
    step();
    hit("missileObj");
    EXPECT_EQ(enemy().health, 2);
    step();
    ASSERT_TRUE(animator().isInState("hurt"));
    hit("missileObj"); // flinching: not counted
    EXPECT_EQ(enemy().health, 2);
    // The hurt clip lasts 0.3 s, or 15 steps, and its exit leads back to idle, so 20 steps make
    // the enemy vulnerable again.
    step(20);
    hit("torpedoObj"); // torpedoes do not hurt enemies
    EXPECT_EQ(enemy().health, 2);
    hit("cannonObj");
    EXPECT_EQ(enemy().health, 1);
    step(20);
    hit("missileObj");
    EXPECT_EQ(enemy().health, 0);
    // The hit only lowers the health; the next step notices the 0 and starts the die sequence.
    step();
    EXPECT_TRUE(enemy().dieSequenceStarted);
    EXPECT_FALSE(enemy().died);
    // Together with the 4 steps that follow, this places the death between 0.16 and 0.24 s after
    // the sequence began.
    step(8); // 0.16 s
    EXPECT_FALSE(enemy().died);
    step(4);
    EXPECT_TRUE(enemy().died);
    EXPECT_FALSE(enemy().mainCollider);
    EXPECT_EQ(find("Walker/Enemy").getComponents<engine::BoxCollider2D>().size(), 1u) << "only the hurt area is left";
    EXPECT_FALSE(find("Walker/Enemy/Attack").activeSelf());
    EXPECT_TRUE(animator().getBool("die"));
    EXPECT_FALSE(animator().getBool("run"));
    EXPECT_EQ(body("Walker/Enemy").velocity().x, 0);
    step(60);
    // A hit on the dead enemy must not take its health to -1.
    hit("missileObj");
    EXPECT_EQ(enemy().health, 0);
}

TEST_F(EnemyTest, TheDieSequenceWaitsRealTimeAndStartsOnceAlsoWhilePaused) {
    loadEnemy(0, {50, 0}, R"(, "health": 0)");
    // At time scale 0 game time stands still, so a wait counted in it would never end; 12 steps,
    // 0.24 real seconds, must still bring the death.
    eng->clock().setTimeScale(0);
    step();
    EXPECT_TRUE(enemy().dieSequenceStarted);
    EXPECT_FALSE(enemy().died);
    step(12);
    EXPECT_TRUE(enemy().died);
    EXPECT_TRUE(animator().getBool("die"));
}

TEST_F(EnemyTest, AHitFlashesTheSpriteWhiteOnGameTime) {
    loadEnemy(0, {50, 0}, R"(, "health": 3)");
    step();
    auto& sprite = get<engine::SpriteRenderer>("Walker/Enemy");
    hit("cannonObj");
    // Checked between the steps of 0.05 s, whichever frame each wait ends on.
    const std::pair<int, float> checks[] = {{7, 0.2f}, {6, 1}, {6, 0.2f}, {6, 1}};
    for (auto [frames, alpha] : checks) {
        // The frame counts add up, so the alpha is read 0.07, 0.13, 0.19 and 0.25 s after the hit.
        eng.frames(frames, 0.01f);
        EXPECT_EQ(sprite.color.r, 1);
        // The sprite starts out red, so green and blue at 1 show that the flash replaced its
        // colour and did not only change the alpha.
        EXPECT_EQ(sprite.color.g, 1);
        EXPECT_EQ(sprite.color.b, 1);
        EXPECT_FLOAT_EQ(sprite.color.a, alpha);
    }
}

TEST_F(EnemyTest, TheHealthBarShrinksWithHealthAndFollowsTheFacing) {
    loadEnemy(0, {50, 0}, R"(, "health": 4)");
    step();
    EXPECT_EQ(bar().starthealth, 4);
    enemy().health = 2;
    step();
    // The bar's full width is its scene scale of 2, so health 2 of 4 gives 2 * 2 / 4 = 1. The
    // height keeps its 0.2.
    EXPECT_FLOAT_EQ(find("Walker/HealthBar").transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(find("Walker/HealthBar").transform().localScale().y, 0.2f);
    EXPECT_NEAR(find("Walker/HealthBar").transform().position().x, enemyX() + 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(find("Walker/HealthBar").transform().position().y, 1);
    enemy().direction = -1;
    // `direction` alone does not turn the enemy; this call applies it to the facing, which the bar
    // uses to choose between its right and left offset.
    enemy().facingdirection();
    step();
    EXPECT_NEAR(find("Walker/HealthBar").transform().position().x, enemyX() - 0.5f, 1e-5f);
}

// The bar keeps the Enemy it reads from frame to frame; after each change it must read the one a
// fresh lookup would find, or hold where there is none.
TEST_F(EnemyTest, TheHealthBarReadsTheEnemyItPointsAtAfterEveryChange) {
    loadEnemy(0, {50, 0}, R"(, "health": 4)");
    step();
    auto& bar = get<game::enemy_healthbar>("Walker/HealthBar");
    auto width = [this] { return find("Walker/HealthBar").transform().localScale().x; };
    // Only the component goes; its object stays, so the bar's `enemy` reference still points at
    // something that exists.
    eng->world().destroy(&enemy());
    step(2);
    EXPECT_FLOAT_EQ(width(), 2) << "no Enemy left: the bar holds";
    find("Walker/Enemy").addComponent<game::Enemy>().health = 1;
    step();
    EXPECT_FLOAT_EQ(width(), 0.5f) << "the new Enemy's health over the starting 4";
    bar.enemy = &find("Walker/Left");
    // A changed health the bar must not pick up: had it kept reading the old Enemy, the width
    // would go to 2 * 3 / 4 = 1.5.
    enemy().health = 3;
    step();
    EXPECT_FLOAT_EQ(width(), 0.5f) << "pointed at an object without an Enemy: the bar holds";
    bar.enemy = &find("Walker/Enemy");
    step();
    EXPECT_FLOAT_EQ(width(), 1.5f) << "pointed back";
}

TEST_F(EnemyTest, AnEnemyWithoutHealthAtStartShowsAnEmptyBar) {
    loadEnemy(0, {50, 0}, R"(, "health": 0)");
    step();
    // Health over starting health would be 0 / 0 here. The exact comparison also rejects NaN,
    // which equals nothing.
    EXPECT_EQ(find("Walker/HealthBar").transform().localScale().x, 0);
}

TEST_F(EnemyTest, TheLevelsEndClearsTheSightAndTheEnemyPatrols) {
    loadEnemy(0, {2.5f, 0});
    step(3);
    ASSERT_TRUE(sight().insight);
    level->missionEnd = true;
    step();
    EXPECT_FALSE(sight().insight);
    EXPECT_FALSE(sight().target);
    // The truck is still inside the sight area, so these steps check that staying there does not
    // bring the sight back.
    step(5);
    EXPECT_FALSE(sight().insight);
    EXPECT_TRUE(animator().getBool("run"));
    EXPECT_TRUE(enemy().target); // its own choice of target ignores the end
}

TEST_F(EnemyTest, OnlyTheVehiclesBodyObjectIsSeen) {
    loadEnemy(0, {50, 0});
    // The wheel belongs to the truck and lies well inside the sight, but it is not the object
    // `WheelsBody` names.
    engine::GameObject& wheel = eng->world().createObject("Wheel", &find("Truck"));
    wheel.transform().setPosition({2, 0, 0});
    wheel.addComponent<engine::RigidBody2D>().setGravityScale(0);
    wheel.addComponent<engine::BoxCollider2D>();
    step(5);
    EXPECT_FALSE(sight().insight);
}

TEST_F(EnemyTest, AVehicleSwitchClearsTheSightUntilTheNewBodyIsSeen) {
    loadEnemy(0, {2.5f, 0});
    engine::GameObject& other = eng->world().createObject("Van");
    engine::GameObject& vanBody = eng->world().createObject("Body", &other);
    // Out of sight, so after the switch nothing in the area is the active vehicle's body.
    vanBody.transform().setPosition({40, 0, 0});
    vanBody.addComponent<engine::RigidBody2D>().setGravityScale(0);
    vanBody.addComponent<engine::BoxCollider2D>();
    other.addComponent<game::VehicleParam>().WheelsBody = &vanBody;
    control->GameVehicles.push_back(&other);
    step(3);
    ASSERT_TRUE(sight().insight);
    control->activeVehicleIndex = 1;
    // The truck has not moved and still overlaps the sight; only the index changed.
    step();
    EXPECT_FALSE(sight().insight);
    vanBody.transform().setPosition({-2, 0, 0});
    step(2);
    EXPECT_TRUE(sight().insight);
    EXPECT_EQ(sight().collidingTransform.get(), &vanBody);
}

TEST_F(EnemyTest, AShellCountsWhenItReachesTheEnemyNotWhenItEntersTheSight) {
    loadEnemy(0, {50, 0}, R"(, "health": 3)");
    enemy().velocity = 0;
    engine::GameObject& shell = eng->world().createObject("cannon");
    shell.transform().setPosition({-6, 0.1f, 0});
    auto& rb = shell.addComponent<engine::RigidBody2D>();
    rb.setGravityScale(0);
    shell.addComponent<engine::BoxCollider2D>().setSize({0.1f, 0.1f});
    shell.addComponent(engine::ComponentRegistry::instance().find("cannonObj")->create(), *engine::ComponentRegistry::instance().find("cannonObj"));
    step();
    rb.setVelocity({10, 0});
    // The shell covers 5 units in 0.5 s, from -6 to about -1: past the sight's edge at -3, short
    // of the hurt area's at -0.4.
    step(25);
    EXPECT_GT(shell.transform().position().x, -3);
    EXPECT_EQ(enemy().health, 3) << "inside the sight, short of the enemy";
    step(10);
    EXPECT_EQ(enemy().health, 2);
    // This offset lies in the sight but outside the hurt area, so the report alone must not count
    // as a hit.
    hit("missileObj", {2, 0}); // fired from inside the sight
    EXPECT_EQ(enemy().health, 2);
}

} // namespace
} // namespace hazards_test
