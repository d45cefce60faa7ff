/*
 * Checks how stones crack, trees are sawn through and logs are cut away. Each test loads a small
 * level from JSON, then calls the prop's collision methods itself with a made-up contact, so the
 * other object, its speed and the number of touches are exact. Physics steps between those calls
 * move time on by 0.02 s each, which is why 50 steps stand for one second. The second argument of
 * loadLevel lists the vehicles, and the first one listed is the one being driven.
 */
#include "PropsFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/props/LogCuttingCollision2D.h"
#include "game/props/Stonecrack.h"
#include "game/props/TreeCutter.h"
#include "game/vehicles/tools/JackHammer.h"

namespace props_test {
namespace {

using engine::Vec2;
using platform::HapticKind;

// A stone with `cracks` overlays and its crumbling dust (0.5 s).
std::string stone(int cracks) {
    // Builds two matching lists: the overlay children, hidden at first, and the paths by which the
    // stone refers to them.
    std::string overlays, list;
    for (int i = 0; i < cracks; ++i) {
        const std::string name = "Crack" + std::to_string(i);
        // The trailing comma is valid because the DestroySmoke child follows in the list; with no
        // cracks the string stays empty and that child stands alone.
        overlays += R"({"name": ")" + name + R"(", "active": false},)";
        list += std::string(list.empty() ? "" : ",") + "\"Stone/" + name + "\"";
    }
    return R"({"name": "Stone", "components": [{"type": "BoxCollider2D"}, {"type": "AudioSource", "clip": "tone"},
        {"type": "Stonecrack", "smallSmoke": "Puff", "crackObj": [)" + list + R"(]}],
      "children": [)" + overlays + R"({"name": "DestroySmoke", "active": false,
        "components": [{"type": "ParticleSystem", "duration": 0.5, "looping": false}]}]})";
}

// A bare name with no body or collider, since the tests hand its contacts to the stone themselves.
const std::string kBall = R"({"name": "WrekkingBall"})";

// A jackhammer vehicle whose bit runs or not.
std::string hammerVehicle(const std::string& root, bool running, float x = 0) {
    // The running state sits on the Bit, while the contacts in the tests come from its parent,
    // Hammer, so the stone has to find the one from the other. The offset x keeps two vehicles
    // apart.
    return vehicles_test::toolVehicle(root, "Jackhammer", false,
                                      R"({"name": "Hammer", "children": [{"name": "Bit", "components": [{"type": "JackHammer", "startAction": )" +
                                          std::string(running ? "true" : "false") + "}]}]}",
                                      "", x);
}

class CuttingTest : public PropsFixture {
protected:
    game::Stonecrack& stonecrack() { return get<game::Stonecrack>("Stone"); }
    // Counts what is visible instead of reading crackCount, so the tests can check that the two
    // agree.
    int shownCracks() {
        int n = 0;
        for (const auto& c : stonecrack().crackObj) n += c->activeSelf();
        return n;
    }
};

struct StrikeCase {
    const char* name;
    Vec2 relativeVelocity;
    bool cracks;
};

class WreckingBallStrike : public CuttingTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(WreckingBallStrike, OnlyAStrikeFasterThanTheImpactSpeedCracksTheStone) {
    const StrikeCase c = GetParam();
    loadLevel(stone(3) + "," + kBall, "");
    step(1);
    // Called directly, because a simulated swing could not hit 2 and 2.01 exactly.
    stonecrack().onCollisionEnter(contact("WrekkingBall", c.relativeVelocity));
    EXPECT_EQ(stonecrack().crackCount, c.cracks ? 1 : 0);
    EXPECT_EQ(shownCracks(), c.cracks ? 1 : 0);
    EXPECT_EQ(countNamed("Puff"), c.cracks ? 1 : 0);
    EXPECT_EQ(pulses(HapticKind::RigidImpact), c.cracks ? 1 : 0);
}

// The limit is 2 on either axis, whatever the sign, and has to be exceeded. The first case shows
// that the axes are judged apart: (2, -2) has a length of about 2.83 and still cracks nothing.
INSTANTIATE_TEST_SUITE_P(Cases, WreckingBallStrike,
                         ::testing::Values(StrikeCase{"exactlyTwoBothWays", {2, -2}, false}, StrikeCase{"slow", {0.5f, 1}, false},
                                           StrikeCase{"justOverInY", {0, 2.01f}, true}, StrikeCase{"justOverInX", {-2.01f, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CuttingTest, AStoneShowsEveryCrackThenCrumblesAfterItsDustAndOneWithoutCracksCrumblesAtOnce) {
    for (int cracks : {3, 0}) {
        SCOPED_TRACE(cracks);
        loadLevel(stone(cracks) + "," + kBall, "");
        step(1);
        // With three overlays, three strikes show them all and the stone still stands; the next
        // strike starts the dust. With none, this loop does nothing and that strike is the first.
        for (int i = 0; i < cracks; ++i) stonecrack().onCollisionEnter(contact("WrekkingBall", {0, 5}));
        EXPECT_EQ(shownCracks(), cracks);
        EXPECT_FALSE(find("Stone/DestroySmoke").activeSelf());
        stonecrack().onCollisionEnter(contact("WrekkingBall", {0, 5}));
        EXPECT_TRUE(find("Stone/DestroySmoke").activeSelf());
        // 24 steps are 0.48 s, just inside the 0.5 s of dust, and three more make 0.54 s.
        step(24);
        EXPECT_TRUE(exists("Stone")) << "the dust plays 0.5 s";
        step(3);
        EXPECT_FALSE(exists("Stone"));
    }
}

TEST_F(CuttingTest, ElevenJackhammerHitsOnlyPuffAndKnockAndTheTwelfthCracks) {
    loadLevel(stone(3) + "," + hammerVehicle("Digger", true), "\"Digger\"");
    step(1);
    // These contacts carry no speed: a running jackhammer works by the number of its hits, not by
    // how hard they strike.
    for (int i = 0; i < 11; ++i) stonecrack().onCollisionEnter(contact("Digger/Hammer"));
    EXPECT_EQ(stonecrack().jackhammerCount, 11);
    EXPECT_EQ(shownCracks(), 0);
    EXPECT_EQ(countNamed("Puff"), 11);
    EXPECT_EQ(pulses(HapticKind::RigidImpact), 11);
    stonecrack().onCollisionEnter(contact("Digger/Hammer"));
    EXPECT_EQ(shownCracks(), 1);
    EXPECT_TRUE(get<engine::AudioSource>("Stone").isPlaying());
}

TEST_F(CuttingTest, AStoppedJackhammerOrOneOnAVehicleNotDrivenCountsNothing) {
    // Driven is listed first and so is the vehicle in use, but its bit is stopped; Parked has a
    // running bit but is not in use. Each fails one condition, and the 12 hits from each would be
    // enough for a crack if they counted.
    loadLevel(stone(3) + "," + hammerVehicle("Driven", false) + "," + hammerVehicle("Parked", true, 10), "\"Driven\", \"Parked\"");
    step(1);
    for (int i = 0; i < 12; ++i) {
        stonecrack().onCollisionEnter(contact("Driven/Hammer"));
        stonecrack().onCollisionEnter(contact("Parked/Hammer"));
    }
    EXPECT_EQ(stonecrack().jackhammerCount, 0);
    EXPECT_EQ(countNamed("Puff"), 0);
}

// --- Trees ---------------------------------------------------------------------------------

// A saw vehicle at `x` whose "Body" hinge runs at `speed`; the tree stands at 0 with its top.
std::string sawVehicle(const std::string& root, float speed, float x, const char* tool = "Saw") {
    // The motor is on Body while the touching part is its sibling Saw, so the tree has to get from
    // the touching saw to the hinge of the same vehicle. Body has no gravity, so it stays where it
    // is put.
    return vehicles_test::toolVehicle(root, tool, false,
                                      R"({"name": "Body", "components": [{"type": "RigidBody2D", "gravityScale": 0},
                                          {"type": "HingeJoint2D", "useMotor": true, "motorSpeed": )" +
                                          std::to_string(speed) + R"(}]}, {"name": "Saw"})",
                                      "", x);
}

// Top is static and so stays up until the cut makes it dynamic. The sound loops, so it has to be
// stopped explicitly.
const std::string kTree = R"({"name": "Tree", "components": [{"type": "PolygonCollider2D"}, {"type": "AudioSource", "clip": "tone", "loop": true},
    {"type": "TreeCutter", "topRb": "Tree/Top", "cutMark": "Tree/Notch", "smallSmoke": "Puff"}],
  "children": [{"name": "Top", "transform": {"position": [0, 3]}, "components": [{"type": "RigidBody2D", "bodyType": "static"},
                 {"type": "BoxCollider2D"}]},
               {"name": "Notch", "transform": {"position": [0, 0.5]}}]})";

class TreeTest : public CuttingTest {
protected:
    game::TreeCutter& tree() { return get<game::TreeCutter>("Tree"); }
    /// `steps` physics steps, each with the saw touching (twice when `pairs` is 2).
    void saw(const std::string& saw, int steps, int pairs = 1) {
        // The step comes before the touches, so each round falls in a new physics step, and a
        // second touch in the same round shares that step with the first.
        for (int i = 0; i < steps; ++i) {
            step(1);
            for (int k = 0; k < pairs; ++k) tree().onCollisionStay(contact(saw));
        }
    }
};

TEST_F(TreeTest, TwoOneSecondTouchesOfARunningSawCutTheTreeAtTheEndOfTheSecond) {
    loadLevel(kTree + "," + sawVehicle("Cutter", 200, -2), "\"Cutter\"");
    saw("Cutter/Saw", 50);
    // Leaving the tree must keep the second already sawn: the next 50 steps are enough to finish
    // the cut only if the first 50 still count.
    tree().onCollisionExit(contact("Cutter/Saw"));
    step(30);
    EXPECT_FALSE(tree().isCut);
    EXPECT_EQ(tree().cutDirection, 1) << "from the left";
    // 50 + 49 steps are 1.98 s, one step short of the two seconds; the single step after it
    // completes them.
    saw("Cutter/Saw", 49);
    EXPECT_FALSE(tree().isCut);
    saw("Cutter/Saw", 1);
    EXPECT_TRUE(tree().isCut);
    EXPECT_FALSE(get<engine::PolygonCollider2D>("Tree").enabled());
    EXPECT_EQ(body("Tree/Top").bodyType(), engine::BodyType2D::Dynamic);
    EXPECT_FALSE(find("Tree/Notch").activeSelf());
    EXPECT_EQ(pulses(HapticKind::MediumImpact), 1);
    step(10);
    EXPECT_GT(body("Tree/Top").velocity().x, 0) << "it falls away from the saw";
    // With the ten steps above this makes 250, the five-second mark, where the tree is still
    // there; the 20 after it go past the mark.
    step(240);
    EXPECT_TRUE(exists("Tree"));
    step(20);
    EXPECT_FALSE(exists("Tree")) << "five seconds after the cut";
}

TEST_F(TreeTest, TheNotchGrowsFromTheSawsSide) {
    loadLevel(kTree + "," + sawVehicle("Cutter", 200, 2), "\"Cutter\"");
    // One of the two seconds is done, so the notch has half its width. The saw stands on the right
    // at x = 2, which gives direction -1 and puts the notch at x = 0.05, while its height stays as
    // loaded.
    saw("Cutter/Saw", 50);
    EXPECT_EQ(tree().cutDirection, -1);
    const engine::Transform& notch = find("Tree/Notch").transform();
    EXPECT_NEAR(notch.localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(notch.localPosition().x, 0.5f - 0.2f - 0.25f, 1e-4f);
    EXPECT_EQ(notch.localPosition().y, 0.5f);
}

TEST_F(TreeTest, ASawTouchingWithTwoCollidersCountsEachStepOnce) {
    loadLevel(kTree + "," + sawVehicle("Cutter", 200, -2), "\"Cutter\"");
    // Two touches in each of 50 steps would add up to 2 s and cut the tree if each one counted;
    // the timer must read 1 s.
    saw("Cutter/Saw", 50, 2);
    EXPECT_NEAR(tree().sawTouchTimer, 1, 1e-4f);
    EXPECT_FALSE(tree().isCut);
}

// speed and tool describe the touching vehicle, Cutter; driven tells whether it comes first in the
// vehicle list.
struct IdleSawCase {
    const char* name;
    float speed;
    const char* tool;
    bool driven;
};

class IdleSaw : public TreeTest, public ::testing::WithParamInterface<IdleSawCase> {};

TEST_P(IdleSaw, CutsNothing) {
    const IdleSawCase c = GetParam();
    // Other has a running saw in each case but stands far off at -20. When it is the driven one,
    // its motor must not make the touch of the parked Cutter count.
    loadLevel(kTree + "," + sawVehicle("Cutter", c.speed, -2, c.tool) + "," + sawVehicle("Other", 200, -20),
              c.driven ? "\"Cutter\", \"Other\"" : "\"Other\", \"Cutter\"");
    // 150 steps are 3 s, a second more than a working saw needs.
    saw("Cutter/Saw", 150);
    EXPECT_EQ(tree().sawTouchTimer, 0) << c.name;
    EXPECT_EQ(tree().cutDirection, 0);
    EXPECT_FALSE(tree().isCut);
}

// Each case differs in one point from a saw that cuts, which is a driven Saw vehicle at speed 200.
// The -200 case shows that the sign of the speed matters, not just its size.
INSTANTIATE_TEST_SUITE_P(Cases, IdleSaw,
                         ::testing::Values(IdleSawCase{"stopped", 0, "Saw", true}, IdleSawCase{"slow", 1, "Saw", true},
                                           IdleSawCase{"backwards", -200, "Saw", true},
                                           IdleSawCase{"notASawVehicle", 200, "Drill", true},
                                           IdleSawCase{"notTheDrivenVehicle", 200, "Saw", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeTest, TheSawSoundStartsOnceAndStopsWhenTheMotorStopsOrTheSawLeaves) {
    loadLevel(kTree + "," + sawVehicle("Cutter", 200, -2), "\"Cutter\"");
    auto& sound = get<engine::AudioSource>("Tree");
    saw("Cutter/Saw", 2);
    ASSERT_TRUE(sound.isPlaying());
    const double at = sound.time();
    // No touch is reported during these steps, but no exit either, so the sound has to play on.
    step(5);
    saw("Cutter/Saw", 5);
    EXPECT_GT(sound.time(), at) << "not restarted every step";
    // The saw still touches; the stopped motor is noticed at the next reported touch and ends the
    // sound there.
    get<engine::HingeJoint2D>("Cutter/Body").setMotorSpeed(0);
    saw("Cutter/Saw", 1);
    EXPECT_FALSE(sound.isPlaying());
    get<engine::HingeJoint2D>("Cutter/Body").setMotorSpeed(200);
    saw("Cutter/Saw", 1);
    EXPECT_TRUE(sound.isPlaying());
    tree().onCollisionExit(contact("Cutter/Saw"));
    EXPECT_FALSE(sound.isPlaying());
}

// --- Logs ----------------------------------------------------------------------------------

TEST_F(CuttingTest, ALogOfScaleOneIsGoneAfterAboutTwoAndThreeEighthsSecondsOfBladeContact) {
    loadLevel(R"({"name": "Blade", "tag": "Blade"}, {"name": "Rock"},
                 {"name": "Log", "transform": {"scale": [3, 1]}, "components": [{"type": "RigidBody2D", "gravityScale": 0},
                   {"type": "BoxCollider2D"}, {"type": "LogCuttingCollision2D"}]})",
              "");
    auto& log = get<game::LogCuttingCollision2D>("Log");
    // Given a speed so that the contact with the blade can be seen to stop the log.
    body("Log").setVelocity({1, 2});
    step(1);
    log.onCollisionEnter(contact("Rock"));
    EXPECT_FALSE(log.isBeingCut) << "only a blade cuts";
    log.onCollisionEnter(contact("Blade"));
    EXPECT_EQ(body("Log").velocity().x, 0);
    EXPECT_EQ(body("Log").velocity().y, 0);
    // The log loses 0.4 of its height a second: 50 steps of 0.02 s take 0.4 and leave 0.6.
    step(50);
    log.onCollisionExit(contact("Blade"));
    step(50);
    EXPECT_NEAR(find("Log").transform().localScale().y, 0.6f, 1e-4f) << "shrinks only while touched";
    EXPECT_EQ(find("Log").transform().localScale().x, 3);
    // A reported stay is enough to go on cutting after the exit; no new enter is needed.
    log.onCollisionStay(contact("Blade"));
    // 50 + 68 = 118 steps leave 1 - 118 * 0.008 = 0.056. One more step leaves 0.048, below the
    // 0.05 at which the log goes, reached after 0.95 / 0.4 = 2.375 s.
    step(68); // 2.36 s of contact in all
    EXPECT_TRUE(exists("Log"));
    step(1); // 2.38 s
    EXPECT_FALSE(exists("Log"));
}

} // namespace
} // namespace props_test
