// The fire goal of the mission: met from the frame its last listed fire goes out.

#include "game/missions/MissionFixture.h"

#include "game/props/Fire.h"

namespace {

using mission_test::Json;

class FireGoalTest : public mission_test::MissionFixture {
protected:
    // Two hits put such a fire out, the number that one douse() deals.
    static Json fire(const std::string& name) {
        return {{"name", name},
                {"components", {{{"type", "BoxCollider2D"}}, {{"type", "Fire"}, {"maxParticleColliions", 2}}}}};
    }
    // Calls the collision handler directly, so no spray is simulated, but the scene must hold an
    // object named Hose with the water tag. The tests run a frame afterwards before they ask the
    // tracker.
    void douse(const std::string& name) {
        auto* f = object(name).getComponent<game::Fire>();
        f->onParticleCollision(object("Hose"));
        f->onParticleCollision(object("Hose"));
    }
};

TEST_F(FireGoalTest, IsMetOnlyOnceEveryListedFireIsOutAndAGoneFireNeverCounts) {
    // Three fires are listed but fireObjCount is 2, so FireA and FireB decide the goal and FireC
    // may go on burning.
    startMission({{"miniMisionCount", 1},
                  {"MiniMissionTypesList", {"extinguishFire"}},
                  {"FireObjList", {"FireA", "FireB", "FireC"}},
                  {"fireObjCount", 2}},
                 {fire("FireA"), fire("FireB"), fire("FireC"), Json{{"name", "Hose"}, {"tag", "waterSpray"}}});
    skipIntro();
    eng.frames(2);
    EXPECT_FALSE(tracker().CheckFireObjStatus());
    douse("FireA");
    eng.frames(1);
    EXPECT_FALSE(tracker().CheckFireObjStatus()) << "FireB burns";
    douse("FireB");
    eng.frames(1);
    EXPECT_TRUE(tracker().CheckFireObjStatus()) << "FireC is past the count";
    EXPECT_GT(framesUntil([&] { return level().MissionSuccessfulDisplayed; }), 0);
}

TEST_F(FireGoalTest, AFireObjectThatIsGoneOrHasNoFireIsNotPutOut) {
    engine::LogCapture log;
    // FireA is put out, yet the goal stays unmet because Plain, the second counted entry, has no
    // Fire that could go out.
    startMission({{"miniMisionCount", 1},
                  {"MiniMissionTypesList", {"extinguishFire"}},
                  {"FireObjList", {"FireA", "Plain"}},
                  {"fireObjCount", 2}},
                 {fire("FireA"), Json{{"name", "Plain"}}, Json{{"name", "Hose"}, {"tag", "waterSpray"}}});
    skipIntro();
    douse("FireA");
    eng.frames(2);
    EXPECT_FALSE(tracker().CheckFireObjStatus());
    EXPECT_EQ(log.count("'Plain' in FireObjList has no Fire"), 1);
    // With FireA destroyed, neither counted entry offers a Fire any more, and that must still read
    // as unmet.
    eng->world().destroy(&object("FireA"));
    eng.frames(1);
    EXPECT_FALSE(tracker().CheckFireObjStatus());
}

} // namespace
