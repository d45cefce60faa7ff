/*
 * Runs belts, platforms, a windmill, a signal and a mist from small JSON scenes, and checks how
 * far or when they move and what some of them log when set up without what they need. The scene is
 * loaded first, then step() or frames() advances time, and positions, flags or log lines are
 * compared. A step() is 0.02 s while frames() here runs 60 Hz frames, so speeds appear as distance
 * per step.
 */
#include "PropsFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/props/conveyorbelt.h"
#include "game/props/movingPlatform.h"
#include "game/props/windMill.h"

namespace props_test {
namespace {

// A belt of four segments of width 2 (a collider of 1 at x scale 2) between its end markers.
std::string belt(const std::string& direction, const std::string& speed, const std::string& extra = "") {
    // Each segment brings a leading comma because the Start and Finish children precede it, while
    // the path list takes commas only between entries. `speed` goes in as raw JSON, so a named
    // speed must carry its own quotes.
    std::string bits, refs;
    for (int i = 0; i < 4; ++i) {
        const std::string n = "Bit" + std::to_string(i);
        bits += R"(, {"name": ")" + n + R"(", "transform": {"scale": [2, 1]}, "components": [{"type": "BoxCollider2D", "size": [1, 0.2], "isTrigger": true}]})";
        refs += std::string(i ? ", " : "") + "\"Belt/" + n + "\"";
    }
    return R"({"name": "Belt", "transform": {"position": [1, 0]}, "components": [
        {"type": "RigidBody2D", "bodyType": "static"}, {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
        {"type": "conveyorbelt", "direction": ")" + direction + R"(", "speed": )" + speed +
           R"(, "StartObj": "Belt/Start", "FinishObj": "Belt/Finish", "conveyorBeltBits": [)" + refs + R"(]},
        {"type": "ConveyorBelt_Motion"})" + extra + R"(],
      "children": [{"name": "Start"}, {"name": "Finish"})" + bits + "]}";
}

class Belt : public PropsFixture {};

TEST_F(Belt, FourSegmentsOfWidthTwoAreLaidOutAFifthApartAndTheAreaSpansTheMarkers) {
    loadProps(belt("right", "\"fast\""));
    // One segment follows the next at 2 + 2/5 = 2.4, so four of them fill 9.6 and the area's
    // centre is at 4.8. Positions are relative to the belt, which itself stands at x 1.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(x("Belt/Bit" + std::to_string(i)), 2.4f * i, 1e-4f) << i;
    EXPECT_NEAR(x("Belt/Finish"), 9.6f, 1e-5f);
    auto& area = get<engine::BoxCollider2D>("Belt");
    EXPECT_NEAR(area.size().x, 9.6f, 1e-4f);
    EXPECT_NEAR(area.offset().x, 4.8f, 1e-4f);
}

struct BeltCase {
    const char* direction;
    float step;
    float from, to; // a segment put at `from` is at `to` one step later
};

class BeltRun : public Belt, public testing::WithParamInterface<BeltCase> {};

TEST_P(BeltRun, AFastBeltMovesEverySegmentByItsStepAndWrapsAtTheEnds) {
    const BeltCase r = GetParam();
    loadProps(belt(r.direction, "\"fast\""));
    // Bit1 starts at 2.4, far from both ends, so this step shows plain motion; Bit0 is then placed
    // by hand for the cases near an end.
    const float before = x("Belt/Bit1");
    step();
    EXPECT_NEAR(x("Belt/Bit1") - before, r.step, 1e-5f);
    find("Belt/Bit0").transform().setLocalPosition({r.from, 0, 0});
    step();
    EXPECT_NEAR(x("Belt/Bit0"), r.to, 1e-5f);
}

// Going right, 9.59 + 0.02 = 9.61 passes the end at 9.6 and lands on 0, not 0.01: the overshoot is
// dropped. Going left, 0.01 - 0.02 falls below 0 and lands on 9.6.
INSTANTIATE_TEST_SUITE_P(Directions, BeltRun,
                         testing::Values(BeltCase{"right", 0.02f, 9.59f, 0}, BeltCase{"right", 0.02f, 9.5f, 9.52f},
                                         BeltCase{"left", -0.02f, 0.01f, 9.6f}, BeltCase{"left", -0.02f, 1, 0.98f}));

TEST_F(Belt, ASpeedOutsideTheTableStandsStill) {
    loadProps(belt("right", "9"));
    const float before = x("Belt/Bit2");
    step(5);
    EXPECT_EQ(get<game::conveyorbelt>("Belt").changestep, 0);
    EXPECT_EQ(x("Belt/Bit2"), before);
}

TEST_F(Belt, ACrateWithTwoCollidersInTheAreaIsCarriedOncePerStep) {
    // The crate and its lid are two shapes of one body, both inside the area. The slow belt adds
    // 0.01 a step, so 10 steps give 0.1; carrying the body once per collider would give 0.2.
    loadProps(belt("right", "\"slow\"") + R"(, {"name": "Crate", "transform": {"position": [3, 0]},
        "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}],
        "children": [{"name": "Lid", "transform": {"position": [0, 0.3]}, "components": [{"type": "BoxCollider2D", "size": [0.4, 0.1]}]}]})");
    step(3);
    const float before = find("Crate").transform().position().x;
    step(10);
    EXPECT_NEAR(find("Crate").transform().position().x - before, 0.1f, 1e-4f);
}

TEST_F(Belt, ABeltWithoutSegmentsOrMarkersSaysSoAndRuns) {
    loadProps(R"({"name": "Bare", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "conveyorbelt"}]})");
    step(3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "StartObj or FinishObj not assigned on Bare"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "conveyorBeltBits is empty"));
}

// --- Platform -------------------------------------------------------------------------------

class Platform : public PropsFixture {
protected:
    // Only the argument "Rig" makes the detector a sibling of the platform; another value puts it
    // at the top of the scene, at the same place.
    void loadPlatform(const std::string& detectorParent) {
        const std::string detector = R"({"name": "right_detect", "transform": {"position": [1, 0]}, "components": [
            {"type": "RigidBody2D", "bodyType": "static"}, {"type": "BoxCollider2D", "size": [0.2, 2], "isTrigger": true}]})";
        loadProps(R"({"name": "Rig", "children": [{"name": "Platform", "components": [
            {"type": "RigidBody2D", "bodyType": "kinematic"}, {"type": "BoxCollider2D", "size": [1, 0.2]},
            {"type": "movingPlatform", "platform_type": "horizontal", "speed": "medium"}]})" +
                  (detectorParent == "Rig" ? ", " + detector : "") + "]}" + (detectorParent == "Rig" ? "" : ", " + detector));
    }
    float px() { return find("Rig/Platform").transform().position().x; }
};

TEST_F(Platform, ASiblingDetectorStopsThePlatformForItsWaitThenItComesBack) {
    loadPlatform("Rig");
    step(2);
    const float a = px();
    step(1);
    EXPECT_NEAR(px() - a, 0.015f, 1e-4f);
    auto& p = get<game::movingPlatform>("Rig/Platform");
    // The platform's right edge is 0.5 ahead of its centre and the detector begins at 0.9, so at
    // 0.015 a step they meet after some 27 steps. The 100 merely keeps a failure from looping
    // forever.
    for (int i = 0; i < 100 && !p.isWaiting; ++i) step();
    ASSERT_TRUE(p.isWaiting);
    const float stopped = px();
    step(70); // 1.4 s
    EXPECT_TRUE(p.isWaiting);
    // The wait is over 76 steps (1.52 s) after it was seen to begin. Had this call started a new
    // one at 1.4 s, the platform would still stand.
    p.WaitAndReverse();
    step(6);
    EXPECT_FALSE(p.isWaiting) << "a second call while waiting adds no wait";
    const float back = px();
    step(1);
    EXPECT_NEAR(px() - back, -0.015f, 1e-4f);
    EXPECT_NEAR(back, stopped, 0.02f);
}

TEST_F(Platform, ADetectorUnderAnotherParentIsIgnored) {
    loadPlatform("");
    // 100 steps at 0.015 carry the platform about 1.5, clear past the detector at 1.
    step(100);
    EXPECT_FALSE(get<game::movingPlatform>("Rig/Platform").isWaiting);
    EXPECT_GT(px(), 1.2f);
}

// --- Windmill, signal, mist -----------------------------------------------------------------

TEST_F(PropsFixture, AWindmillAtThirtyTicksTurnsBackwardsADegreeATickAndAZeroSpeedStandsStill) {
    loadProps(R"({"name": "Blades", "components": [{"type": "windMill", "speed": 30, "direction": "AntiClockwise"}]},
                 {"name": "Still", "components": [{"type": "windMill", "speed": 0}]})");
    // A 60 Hz frame is shorter than the 1/30 s tick: the timer fires every other frame.
    frames(60);
    // One second holds 30 ticks of one degree, and the tolerance allows a tick more or less. The
    // field runs one degree ahead of the transform: at an angle of -30 the blades stand at -29.
    EXPECT_NEAR(get<game::windMill>("Blades").angle, -30, 1.01f);
    EXPECT_NEAR(find("Blades").transform().localRotation(), get<game::windMill>("Blades").angle + 1, 1e-4f);
    pause(true);
    frames(60);
    EXPECT_NEAR(get<game::windMill>("Blades").angle, -30, 1.01f) << "paused";
    EXPECT_EQ(find("Still").transform().localRotation(), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "windMill on 'Still'"));
}

TEST_F(PropsFixture, TheSignalShowsRedEightYellowTwoGreenEightSecondsAndAPauseHoldsIt) {
    loadProps(R"({"name": "Signal", "components": [{"type": "signal"}],
        "children": [{"name": "red"}, {"name": "yellow"}, {"name": "green"}]})");
    // Joins the names of all lit lights, so two lit at once give a string that matches no expected
    // one.
    auto lit = [&] {
        std::string s;
        for (const char* l : {"red", "yellow", "green"})
            if (find(std::string("Signal/") + l).activeSelf()) s += l;
        return s;
    };
    struct At {
        int steps;
        const char* light;
    };
    // Steps already run, so that each row adds just the difference. Changes fall due at 8 s, 10 s
    // and 18 s, which are steps 400, 500 and 900.
    int at = 0;
    // Each wait ends on the first frame at or after its time: a light may change a step late.
    for (At a : {At{1, "red"}, At{399, "red"}, At{402, "yellow"}, At{499, "yellow"}, At{503, "green"}, At{899, "green"}}) {
        step(a.steps - at);
        at = a.steps;
        EXPECT_EQ(lit(), a.light) << a.steps * 0.02f << " s";
    }
    pause(true);
    frames(3600);
    EXPECT_EQ(lit(), "green") << "a minute of pause";
    pause(false);
    // This reaches step 903 of unpaused time; the paused minute has not counted.
    step(4);
    EXPECT_EQ(lit(), "red") << "the next cycle starts at 18 s";
}

TEST_F(PropsFixture, MistWithoutASpeedStaysAndSaysSo) {
    loadProps(R"({"name": "Mist", "components": [{"type": "move_mist", "speed": 0, "direction": true}]})");
    frames(10);
    EXPECT_EQ(x("Mist"), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "move_mist on 'Mist'"));
}

} // namespace
} // namespace props_test
