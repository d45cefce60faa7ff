// An enemy's attack area: it hits the active vehicle's body object once, not a wheel, and nothing
// once the level's end flag is set.

#include "HazardsFixture.h"

#include "game/hazards/enemyAttack.h"
#include "game/vehicles/explosionMaster.h"

namespace hazards_test {
namespace {

// A level with a car and a trigger area whose explosion object starts inactive. That object's
// active state serves as the sign that the area has already hit.
class EnemyAttack : public HazardsFixture {
protected:
    void start() {
        Json boom = {{"name", "Boom"}, {"active", false}};
        Json area = {{"name", "AttackArea"},
                     {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}}, {{"type", "enemyAttack"}, {"explosionOnHit", "Enemy/AttackArea/Boom"}}}},
                     {"children", {boom}}};
        startHazards({vehicle("Car"), {{"name", "Enemy"}, {"children", {area}}}}, true, drivenBy("Car"));
        // The area's target is read only after this frame; before it the area may not have picked
        // the car's body yet.
        eng.frames(1);
    }
    void stay(const std::string& part) { HazardsFixture::stay("Enemy/AttackArea", part); }
    // Returned by reference so that a test can also reset the count.
    int& count() { return get<game::explosionMaster>("Car/Holder").actualExplosionCount; }
    game::enemyAttack& area() { return get<game::enemyAttack>("Enemy/AttackArea"); }
};

TEST_F(EnemyAttack, ItHitsTheBodyObjectOnceAndShowsItsExplosion) {
    start();
    EXPECT_EQ(area().target.get(), &object("Car/Body"));
    stay("Car/Wheel");
    EXPECT_EQ(count(), 0) << "a wheel in the area does not count";
    EXPECT_FALSE(object("Enemy/AttackArea/Boom").activeSelf());
    stay("Car/Body");
    EXPECT_EQ(count(), 100);
    EXPECT_TRUE(object("Enemy/AttackArea/Boom").activeSelf());
    // Clearing the count makes a second hit visible: it would bring back 100. The explosion is
    // left active, as that is the condition under test.
    count() = 0;
    stay("Car/Body");
    EXPECT_EQ(count(), 0) << "while its explosion shows the area does nothing";
}

TEST_F(EnemyAttack, AfterTheLevelsEndFlagItAimsAtNothing) {
    start();
    // Set after `start()` has run a frame, so the area must drop a target it could already have
    // chosen, not merely fail to find one.
    level().missionEnd = true;
    eng.frames(1);
    EXPECT_FALSE(area().target);
    stay("Car/Body");
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(object("Enemy/AttackArea/Boom").activeSelf());
}

} // namespace
} // namespace hazards_test
