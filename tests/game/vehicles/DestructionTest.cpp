/*
 * Wrecks a vehicle built from scene text and checks what follows frame by frame: the explosions
 * switched on in turn, the mission ended, the joints, rope and wheel colliders removed, the window
 * for a failed mission opened. The tests play the part of weapons and hazards by writing the hit
 * count straight into explosionMaster, then run frames so that it can react. The scene must be
 * loaded first, because `master` points into it. Times are read from the unscaled clock, which
 * lets two tests stop game time altogether.
 */
#include "VehicleFixture.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "game/vehicles/VehicleHealth.h"
#include "game/vehicles/explosionMaster.h"
#include "game/vehicles/helicopterScript.h"

#include <vector>

namespace vehicles_test {
namespace {

using game::explosionMaster;

// A wheeled vehicle "V": "Body" with a hinged "Arm" (the arm's joint holds "Body") and a rope,
// three inactive explosions under "Body/Holder", delays 0.2 and 0.4.
std::string wrecked(int allowedHits, const std::string& healthType = "canDie", const std::string& explosions =
                        R"({"name": "E0", "active": false}, {"name": "E1", "active": false}, {"name": "E2", "active": false})") {
    // An empty `explosions` empties both the Holder's children and the ExplosionsObj list, so that
    // no path names an object that was not built; explosionsCount stays 3 either way.
    return R"({"name": "V", "components": [{"type": "VehicleParam", "WheelsObj": ["V/Body/Wheel"]},
        {"type": "VehicleHealth", "vehicleHealthType": ")" + healthType + R"(", "allowedHits": )" + std::to_string(allowedHits) + R"(,
         "explosionsCount": 3, "ExplosionsObj": [)" + (explosions.empty() ? "" : R"("V/Body/Holder/E0", "V/Body/Holder/E1", "V/Body/Holder/E2")") + R"(],
         "ExplosionsDelay": [0.2, 0.4]}],
      "children": [{"name": "Body", "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}],
        "children": [
          {"name": "Holder", "components": [{"type": "explosionMaster"}], "children": [)" + explosions + R"(]},
          {"name": "Arm", "transform": {"position": [3, 0]}, "components": [{"type": "RigidBody2D", "gravityScale": 0},
            {"type": "BoxCollider2D"}, {"type": "HingeJoint2D", "connectedBody": "V/Body"}]},
          {"name": "Rope", "components": [{"type": "LineRenderer"}]},
          {"name": "Wheel", "transform": {"position": [-3, 0]}, "components": [{"type": "RigidBody2D", "gravityScale": 0},
            {"type": "CircleCollider2D"}], "children": [{"name": "trainWheelIndicator"}]}]}]})";
}

class DestructionTest : public VehicleFixture {
protected:
    // `master` is fetched anew after each load, since a pointer from an earlier scene would
    // dangle.
    void loadWreck(const std::string& vehicle) {
        load(scene(vehicle, R"("V")"));
        master = &get<explosionMaster>("V/Body/Holder");
    }
    bool active(const char* e) { return find(std::string("V/Body/Holder/") + e).activeSelf(); }
    // Unscaled time keeps running at time scale 0, which the paused tests depend on.
    double now() { return eng->clock().unscaledTime(); }
    explosionMaster* master = nullptr;
};

TEST_F(DestructionTest, TheThirdHitStartsTheDestructionAndAFourthOnlyCounts) {
    loadWreck(wrecked(3));
    EXPECT_EQ(game::destructionCounter(find("V")), master);
    // One below the allowed 3: five frames must pass with nothing begun.
    master->actualExplosionCount = 2;
    frames(5);
    EXPECT_FALSE(master->explosionStarted);
    EXPECT_FALSE(active("E0"));
    EXPECT_FALSE(level->missionEnd);

    // Equality is enough, and a single frame must do all three: start the sequence, end the
    // mission and switch on E0.
    master->actualExplosionCount = 3;
    frames(1);
    EXPECT_TRUE(master->explosionStarted);
    EXPECT_TRUE(level->missionEnd);
    EXPECT_TRUE(active("E0"));
    // Taken in the frame that switched on E0, so it is the zero point for the 0.2 delay of E1.
    const double hit = now();

    // Written while the wait for E1 is running. A restart would push E1 back, which the time check
    // below would show.
    master->actualExplosionCount = 4;
    while (!active("E1")) frames(1);
    // The fourth hit did not start the sequence again: the second explosion kept its time.
    EXPECT_NEAR(now() - hit, 0.2, 1.0 / 60 + 1e-6);
    // The count is neither clamped to allowedHits nor cleared by the destruction.
    EXPECT_EQ(master->actualExplosionCount, 4);
}

TEST_F(DestructionTest, ExplosionsGoOffOnRealTimeAndTheVehicleFallsApartWithTheLast) {
    loadWreck(wrecked(0));
    eng->clock().setTimeScale(0); // real time runs on while the game is paused
    const double start = now();
    // -1 marks an explosion not seen yet; each entry is written once, in the first frame its
    // object is active.
    std::vector<double> at(3, -1);
    double jointsGone = -1;
    engine::Vec2 thrown;
    // Sixty frames are one second, well over the 0.62 or so the sequence takes; the limit keeps a
    // missing break-up from hanging the test.
    for (int i = 0; i < 60 && jointsGone < 0; ++i) {
        frames(1);
        for (int e = 0; e < 3; ++e)
            if (at[e] < 0 && active(("E" + std::to_string(e)).c_str())) at[e] = now() - start;
        // Looked up after the explosions in the same pass, so a joint removed in the frame of the
        // last explosion gets exactly the same time as at[2].
        if (!find("V/Body/Arm").getComponent<engine::HingeJoint2D>()) {
            jointsGone = now() - start;
            thrown = body("V/Body").velocity(); // no physics step yet since it was thrown
        }
    }
    const double frame = 1.0 / 60;
    // allowedHits 0: the first frame already sees the count reached; the waits count from there.
    EXPECT_NEAR(at[0], frame, 1e-6);
    // An explosion can only come on at a frame, hence one frame of tolerance. The delays add up:
    // 0.2 for the second, 0.2 + 0.4 = 0.6 for the third.
    EXPECT_NEAR(at[1] - at[0], 0.2, frame + 1e-6);
    EXPECT_NEAR(at[2] - at[0], 0.6, frame + 1e-6);
    EXPECT_NEAR(jointsGone, at[2], 1e-6); // removed at the end of that same frame
    // The throw is checked as a range, not a value: up to 8 to either side and 9 to 12 upwards.
    EXPECT_GE(thrown.x, -8.f);
    EXPECT_LE(thrown.x, 8.f);
    EXPECT_GE(thrown.y, 9.f);
    EXPECT_LE(thrown.y, 12.f);
    // Asked of the world directly because the answer may be null; the fixture's find hands back a
    // reference.
    EXPECT_EQ(eng->world().find("V/Body/Rope"), nullptr);
    EXPECT_EQ(find("V/Body/Wheel").getComponent<engine::CircleCollider2D>(), nullptr);
}

TEST_F(DestructionTest, TheFailedWindowOpensSixTenthsOfARealSecondAfterTheHolderEmpties) {
    loadWreck(wrecked(0));
    eng->clock().setTimeScale(0);
    // Forty frames are about 0.667 s, past the last explosion at 1/60 + 0.6, about 0.617 s.
    frames(40); // all three have gone off
    ASSERT_TRUE(active("E2"));
    // The explosions are destroyed by hand so that the test decides when the Holder empties; the
    // frame after it lets the removal take effect before the clock is read.
    for (const char* e : {"E0", "E1", "E2"}) eng->world().destroy(&find(std::string("V/Body/Holder/") + e));
    frames(1);
    const double empty = now();
    while (!level->MissionFailedDisplayed && now() - empty < 2) frames(1);
    EXPECT_TRUE(level->MissionFailedDisplayed);
    // Expected at about 0.617 s with one frame either way, so from 0.6 to 0.633 s. The loop above
    // gives up after 2 s.
    EXPECT_NEAR(now() - empty, 0.6 + 1.0 / 60, 1.0 / 60 + 1e-6);
}

TEST_F(DestructionTest, AHolderWithoutExplosionsNeverFailsTheLevelByItself) {
    // The Holder is empty from the start and the limit of 1000 is never reached. Emptiness alone
    // must not count as a finished destruction, even after 120 frames, over three times the 0.6 s
    // wait.
    loadWreck(wrecked(1000, "canDie", ""));
    frames(120);
    EXPECT_FALSE(master->gameOverTriggered);
    EXPECT_FALSE(level->MissionFailedDisplayed);
    EXPECT_FALSE(level->missionEnd);
}

// A vehicle's health settings and whether a count of 100 must wreck it.
struct HazardCase {
    const char* type;
    int allowedHits;
    bool destroyed;
};

class HazardHit : public DestructionTest, public ::testing::WithParamInterface<HazardCase> {};

TEST_P(HazardHit, AHazardSetsTheCountToAHundredWhateverTheType) {
    const HazardCase c = GetParam();
    loadWreck(wrecked(c.allowedHits, c.type));
    // The hazard's effect is written directly; what is under test is how the count compares with
    // allowedHits.
    master->actualExplosionCount = 100;
    frames(2);
    EXPECT_EQ(master->explosionStarted, c.destroyed);
    EXPECT_EQ(level->missionEnd, c.destroyed);
}

// 100 against 100 is just enough, 100 against 101 is one short, and cannotDie with a limit of 3 is
// wrecked all the same: the type does not shield a vehicle once the count is there.
INSTANTIATE_TEST_SUITE_P(Vehicles, HazardHit,
                         ::testing::Values(HazardCase{"canDie", 100, true}, HazardCase{"cannotDie", 3, true},
                                           HazardCase{"canDie", 101, false}));

TEST_F(DestructionTest, NoRecordNoCounter) {
    // A vehicle record without VehicleHealth has no counter, and the lookup must answer null.
    load(scene(R"({"name": "V", "components": [{"type": "VehicleParam"}]})", R"("V")"));
    EXPECT_EQ(game::destructionCounter(find("V")), nullptr);
}

// A helicopter: "Body" held by constraints, "Body/MainRotor" floating; explosions none.
std::string helicopter(bool rotorAnimator) {
    // allowedHits 0 wrecks it without a hit. Body and rotor both start with gravityScale 0 and the
    // Body is frozen, so any change seen later comes from the destruction.
    return std::string(R"({"name": "V", "components": [{"type": "VehicleParam", "vehiclePropulsionType": "withRotor"},
        {"type": "helicopterScript"},
        {"type": "VehicleHealth", "allowedHits": 0, "ExplosionsObj": ["V/Body/Holder/E0"]}],
      "children": [{"name": "Body", "components": [{"type": "RigidBody2D", "gravityScale": 0, "constraints": "freezeAll"},
          {"type": "BoxCollider2D"}],
        "children": [{"name": "Holder", "components": [{"type": "explosionMaster"}], "children": [{"name": "E0", "active": false}]},
          {"name": "MainRotor", "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D"})") +
           (rotorAnimator ? R"(, {"type": "Animator"})" : "") + "]}]}]}";
}

class RotorFall : public DestructionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RotorFall, TheRotorFallsOnlyWhenItCarriesAnAnimator) {
    const bool animator = GetParam();
    loadWreck(helicopter(animator));
    frames(2);
    EXPECT_TRUE(get<game::helicopterScript>("V").helicopterDestroyed);
    // The constraints go in both cases; only the gravity below depends on the Animator.
    EXPECT_EQ(body("V/Body").constraints(), engine::BodyConstraints2D::None);
    // With an Animator this shows it was removed; without one it holds from the start.
    EXPECT_EQ(find("V/Body/MainRotor").getComponent<engine::Animator>(), nullptr);
    // The Body's gravity goes together with the rotor's: both become 1 or both stay 0.
    EXPECT_EQ(body("V/Body").gravityScale(), animator ? 1.f : 0.f);
    EXPECT_EQ(body("V/Body/MainRotor").gravityScale(), animator ? 1.f : 0.f);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, RotorFall, ::testing::Bool());

} // namespace
} // namespace vehicles_test
