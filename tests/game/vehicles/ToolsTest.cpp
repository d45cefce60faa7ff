/*
 * Builds small JSON scenes around the vehicle tools, sets a tool's public flags, advances the
 * engine and reads the effect on animators, emitters, joints and wheel speeds. Two clocks move the
 * scenes: frames(n) runs frames at 60 a second, step(n) runs physics steps of 0.02 s. The order
 * load, set, advance, read matters, because flags such as startAction and pour take effect during
 * the next frame or step. ToolsTest holds the shared helpers, while StoneWall and Hook add a scene
 * of their own for the brake and the crane hook. References into a scene are fetched again after
 * another load.
 */
#include "ToolFixture.h"

#include "engine/core/TypeInfo.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/missions/LevelObjects.h"
#include "game/vehicles/tools/DrillBit.h"
#include "game/vehicles/tools/JackHammer.h"
#include "game/vehicles/tools/RotatingDrum.h"
#include "game/vehicles/tools/cement_mixer_script.h"
#include "game/vehicles/tools/collCheckerRock.h"
#include "game/vehicles/tools/hook_script.h"
#include "game/vehicles/tools/watercannon_script.h"

#include <cmath>
#include <set>

namespace vehicles_test {
namespace {

using engine::Vec2;
using engine::Vec3;
using platform::HapticKind;

// Stand-ins for the damage record and the fragile mark, which the saw knows only by name; the
// real ones are used once they are registered.
struct VehicleHealth : engine::Component {};
struct impact : engine::Component {};

class ToolsTest : public ToolFixture {
protected:
    // Scenes name component types as text, so both names have to be registered before a level is
    // loaded. The registry is a single shared instance that outlives one test, hence the lookup
    // first: from the second test on, the names are already there.
    ToolsTest() {
        auto& r = engine::ComponentRegistry::instance();
        if (!r.find("VehicleHealth")) r.add<VehicleHealth>();
        if (!r.find("impact")) r.add<impact>();
    }
    // Walks the whole world, since spawned copies can share one name and find() yields a single
    // object. The callback returns false so that the walk goes on after a match; the saw test
    // relies on this to count two puffs.
    int countNamed(const std::string& name) {
        int n = 0;
        eng->world().forEachObject(true, [&](engine::GameObject& o) {
            n += o.name() == name;
            return false;
        });
        return n;
    }
    // Sets the world position at once, with z at 0, so the object does not travel through what
    // lies between. Trigger contacts follow in the physics steps after it, so callers step before
    // they read a result.
    void moveTo(const std::string& path, Vec2 p) { find(path).transform().setPosition({p.x, p.y, 0}); }
};

// --- Drill and jackhammer ---------------------------------------------------------------------

TEST_F(ToolsTest, ARunningDrillPlaysItsAnimationAtItsSpeedAndAStoppedOneFreezes) {
    // Three phases, with one frame after each change because the drill hands its flag to the
    // animator per frame. The first phase proves that a drill that was never started already holds
    // the animation at 0. 2.5 is exact in binary, so plain equality holds.
    loadLevel(R"({"name": "Bit", "components": [{"type": "Animator"}, {"type": "DrillBit", "drillSpeed": 2.5}]})", "");
    auto& bit = get<game::DrillBit>("Bit");
    auto& anim = get<engine::Animator>("Bit");
    frames(1);
    EXPECT_EQ(anim.speed, 0);
    bit.startAction = true;
    frames(1);
    EXPECT_EQ(anim.speed, 2.5f);
    bit.startAction = false;
    frames(1);
    EXPECT_EQ(anim.speed, 0);
}

TEST_F(ToolsTest, AJackhammerAtFourStrokesASecondMovesFourTimesASecondAmongItsDepthsAndStaysWhenStopped) {
    // The authored height 5 lies outside the range of depths, so a stroke made during loading can
    // be told from none at all. The x of 0.3 is there to show that a stroke leaves it alone.
    loadLevel(R"({"name": "Hammer", "children": [{"name": "Bit", "transform": {"position": [0.3, 5]},
                  "components": [{"type": "JackHammer", "actionSpeed": 4, "startAction": true}]}]})",
              "");
    engine::Transform& t = find("Hammer/Bit").transform();
    // Quarter steps are exact as floats, which is what makes looking up a float in a set
    // dependable here.
    const std::set<float> depths{-1.0f, -1.25f, -1.5f, -1.75f, -2.0f};
    // A stroke shows as a depth where the test left a mark.
    constexpr float kMark = 7;
    int strokes = t.localPosition().y != 5 ? 1 : 0; // the first one comes at once
    std::set<float> seen{t.localPosition().y};
    // The load accounts for the first stroke and the loop adds 119 frames, together just under two
    // seconds. Strokes 0.25 s apart fall at 0, 0.25 and so on up to 1.75 s, which is eight; a
    // 120th frame here could bring in a ninth.
    for (int i = 0; i < 119; ++i) {
        // Putting the mark back before each frame makes a stroke count even when it draws the same
        // depth as the one before. Comparing with the previous depth would miss such repeats.
        t.setLocalPosition({0.3f, kMark, 0});
        frames(1);
        const float y = t.localPosition().y;
        if (y == kMark) continue;
        ++strokes;
        seen.insert(y);
        EXPECT_TRUE(depths.count(y)) << y;
        EXPECT_EQ(t.localPosition().x, 0.3f) << "only the depth changes";
    }
    EXPECT_EQ(strokes, 8) << "two seconds at four a second";
    EXPECT_GE(seen.size(), 3u) << "the depth is drawn at random";
    get<game::JackHammer>("Hammer/Bit").startAction = false;
    // One second at this rate would bring four strokes, so a mark that survives 60 frames shows
    // that the flag stops them.
    t.setLocalPosition({0.3f, kMark, 0});
    frames(60);
    EXPECT_EQ(t.localPosition().y, kMark) << "a stopped jackhammer stays";
}

TEST_F(ToolsTest, AJackhammerWithoutAStrokeRateIsReportedAndStill) {
    engine::LogCapture log;
    // The hammer is started in the scene, so the rate of 0 is the only thing that holds it back.
    // Its depths run from -1 to -2, so a y still at 0 rules out even one stroke.
    loadLevel(R"({"name": "Bit", "components": [{"type": "JackHammer", "actionSpeed": 0, "startAction": true}]})", "");
    frames(10);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "'Bit': actionSpeed must be above 0"));
    EXPECT_EQ(find("Bit").transform().localPosition().y, 0);
}

// --- Pour nozzle, drum, water cannon ------------------------------------------------------------

TEST_F(ToolsTest, ANozzleSwitchesItsEmitterBetweenZeroAnd1000AndNeverOneTheSceneSetElsewhere) {
    // Rates before and after: an emitter authored at 0 or 1000 counts as the nozzle's own and is
    // switched between those two values. One authored at 500 keeps 500 in both states, so a rate
    // chosen in the scene survives.
    struct Case {
        float authored;
        float pouring, stopped;
    } cases[] = {{0, 1000, 0}, {1000, 1000, 0}, {500, 500, 500}};
    for (const Case& c : cases) {
        // Each case loads its own level, because the nozzle judges the rate it finds on the
        // emitter. The references below are therefore taken inside the loop.
        loadLevel(R"({"name": "Nozzle", "components": [{"type": "ParticleSystem", "rateOverTime": )" + std::to_string(c.authored) +
                      R"(}, {"type": "cement_mixer_script"}]})",
                  "");
        auto& nozzle = get<game::cement_mixer_script>("Nozzle");
        auto& emitter = get<engine::ParticleSystem>("Nozzle");
        nozzle.pour = true;
        frames(1);
        EXPECT_EQ(emitter.rateOverTime, c.pouring) << c.authored;
        nozzle.pour = false;
        frames(1);
        EXPECT_EQ(emitter.rateOverTime, c.stopped) << c.authored;
    }
}

TEST_F(ToolsTest, PourVibrationPulsesOnlyWhilePouringAtARealRate) {
    // Four calls, one pulse. The first finds pour off, the second finds the emitter still at 0,
    // the third comes after a frame has raised the rate, and the fourth is silenced by the
    // preference.
    loadLevel(R"({"name": "Nozzle", "components": [{"type": "ParticleSystem", "rateOverTime": 0}, {"type": "cement_mixer_script"}]})", "");
    auto& nozzle = get<game::cement_mixer_script>("Nozzle");
    nozzle.PourVibration();
    nozzle.pour = true;
    nozzle.PourVibration(); // the emitter is not switched on before the frame
    frames(1);
    nozzle.PourVibration();
    // A stored value of 1 means vibration is off.
    setPref("vibrationStatus", 1);
    nozzle.PourVibration();
    EXPECT_EQ(pulses(HapticKind::LightImpact), 1);
}

struct DrumCase {
    float phase;     // MWSlerp before the frame
    // Expected after one step. The y replaces the 3 authored in the scene, and the scale applies
    // to both x and y.
    float y, scale, alpha;
};

TEST_F(ToolsTest, TheDrumStripeIsFullAndOpaqueInTheMiddleAndSmallAndFaintAtBothEnds) {
    // verMax 0.5, verMin -0.5, a sweep of 0.5 s: each 0.02 s frame moves the phase by 0.04.
    const DrumCase cases[] = {
        {0.46f, 0, 1.5f, 1},         // reaches the middle
        {0.96f, -0.5f, 0.5f, 0.2f},  // reaches the bottom end, then starts over
        {-0.04f, 0.5f, 0.5f, 0.2f},  // at the top end
        {0.71f, -0.25f, 1.0f, 0.6f}, // half-way down
    };
    // Example for the last row: 0.71 + 0.04 gives phase 0.75, so y is 0.5 - 0.75 * 1 = -0.25. That
    // is half-way from the middle to the end, so scale is half-way from 1.5 to 0.5, which is 1.0,
    // and alpha half-way from 1 to 0.2, which is 0.6.
    for (const DrumCase& c : cases) {
        loadLevel(R"({"name": "Nozzle", "components": [{"type": "cement_mixer_script", "pour": true}]},
            {"name": "Stripe", "transform": {"position": [0.2, 3]}, "components": [{"type": "SpriteRenderer", "color": [0.3, 0.4, 0.5, 1]},
              {"type": "RotatingDrum", "verMax": 0.5, "verMin": -0.5, "scaleMax": 1.5, "scaleMin": 0.5, "timeDuration": 0.5,
               "minAlpha": 0.2, "cementScript": "Nozzle", "MWSlerp": )" + std::to_string(c.phase) + "}]}",
                  "");
        // Exactly one step, since the table gives phases one increment short of the point being
        // tested.
        step(1);
        const engine::Transform& t = find("Stripe").transform();
        const engine::Color color = get<engine::SpriteRenderer>("Stripe").color;
        EXPECT_NEAR(t.localPosition().y, c.y, 1e-4f) << c.phase;
        EXPECT_EQ(t.localPosition().x, 0.2f);
        EXPECT_NEAR(t.localScale().x, c.scale, 1e-4f) << c.phase;
        EXPECT_NEAR(t.localScale().y, c.scale, 1e-4f) << c.phase;
        EXPECT_NEAR(color.a, c.alpha, 1e-4f) << c.phase;
        EXPECT_FLOAT_EQ(color.r, 0.3f) << "only the alpha changes";
    }
}

TEST_F(ToolsTest, TheDrumStripeStaysWhileNotPouringAndZeroLengthsDoNotBreakIt) {
    // Flat has no travel and no duration, so dividing by either would give infinity or NaN, which
    // would then spread through scale and alpha into the sprite's colour. Both drums name the same
    // nozzle.
    loadLevel(R"({"name": "Nozzle", "components": [{"type": "cement_mixer_script"}]},
        {"name": "Still", "transform": {"position": [0, 3]}, "components": [{"type": "RotatingDrum", "cementScript": "Nozzle"}]},
        {"name": "Flat", "components": [{"type": "SpriteRenderer"}, {"type": "RotatingDrum", "verMax": 0, "verMin": 0,
          "timeDuration": 0, "cementScript": "Nozzle"}]})",
              "");
    step(3);
    EXPECT_EQ(find("Still").transform().localPosition().y, 3) << "not pouring: stays";
    // Flat is checked only after this, since a drum that is not pouring does not move and would
    // never reach the zero lengths.
    get<game::cement_mixer_script>("Nozzle").pour = true;
    step(3);
    const auto& flat = get<game::RotatingDrum>("Flat");
    EXPECT_TRUE(std::isfinite(flat.tempScale) && std::isfinite(flat.tempAlpha) && std::isfinite(flat.MWSlerp));
    EXPECT_EQ(find("Flat").transform().localPosition().y, 0);
    EXPECT_TRUE(std::isfinite(get<engine::SpriteRenderer>("Flat").color.a));
}

TEST_F(ToolsTest, TheWaterCannonSpraysAndDropsTenCopiesASecondAtItsMouthOnlyWhileEmitting) {
    // The template's own position, 40 by 40, is far from the cannon, so a drop left where its
    // template says would fail the check at the mouth. A drop lives for 0.1 + 1.9 = 2.0 s at most.
    eng.write("templates/water_drop.json", R"({"name": "water_drop", "transform": {"position": [40, 40]},
        "components": [{"type": "ParticleSystem", "looping": false, "duration": 0.1, "startLifetime": [0.5, 1.9]}]})");
    loadLevel(R"({"name": "Cannon", "transform": {"position": [2, 1], "rotation": 30},
        "components": [{"type": "ParticleSystem", "rateOverTime": 5}, {"type": "watercannon_script", "emmission": true}]})",
              "");
    auto& emitter = get<engine::ParticleSystem>("Cannon");
    frames(1);
    // The scene's rate of 5 is overwritten, unlike the pour nozzle, which leaves a rate of 500
    // alone.
    EXPECT_EQ(emitter.rateOverTime, 1000);
    EXPECT_EQ(emitter.sortingOrder, 6);
    frames(29); // half a second
    engine::GameObject& cannon = find("Cannon");
    // The cannon has no authored children, so its child count is the number of live drops. The
    // margin of one allows for where the first drop falls within the interval of 0.1 s.
    EXPECT_NEAR(static_cast<float>(cannon.childCount()), 5, 1) << "ten a second";
    const engine::GameObject& drop = *cannon.child(0);
    EXPECT_EQ(drop.name(), "water_drop");
    EXPECT_NEAR(drop.transform().position().x, 2, 1e-4f) << "at the mouth";
    EXPECT_NEAR(drop.transform().position().y, 1, 1e-4f);
    get<game::watercannon_script>("Cannon").emmission = false;
    // The oldest drop is about half a second old here and about one second old after the next 30
    // frames, still short of 2.0 s. The count can therefore change in that time only through new
    // drops.
    const size_t drops = cannon.childCount();
    frames(30);
    EXPECT_EQ(emitter.rateOverTime, 0);
    EXPECT_EQ(cannon.childCount(), drops) << "no drops while off";
    // With the 30 frames before, 2.5 s have passed since the cannon was switched off, longer than
    // the 2.0 s that the youngest drop can last.
    frames(120);
    EXPECT_EQ(cannon.childCount(), 0u) << "each drop goes after its emitter's cycle and longest life";
}

// --- Stone-wall brake -------------------------------------------------------------------------

class StoneWall : public ToolsTest {
protected:
    // The checker starts at the origin, 0.5 wide, between a tagged wall covering x from 4 to 6 and
    // an untagged rock from -6 to -4, so it touches neither. The speed is negative to show that
    // the brake keeps the sign: -100 / 5 = -20.
    void loadDigger() {
        loadLevel(R"({"name": "Digger", "components": [{"type": "VehicleParam", "wheelsSpeed": -100}],
            "children": [{"name": "Body", "children": [{"name": "Drill", "components": [{"type": "DrillBit"}]}]},
              {"name": "Checker", "components": [{"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": true},
                {"type": "ParticleSystem", "playOnAwake": false}, {"type": "AudioSource", "clip": "tone"},
                {"type": "collCheckerRock", "smallSmoke": "Digger/Body", "drill": "Digger/Body/Drill", "vehPar": "Digger"}]}]},
          {"name": "Wall", "tag": "stonewall", "transform": {"position": [5, 0]}, "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]},
          {"name": "Rock", "transform": {"position": [-5, 0]}, "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]})",
                  R"("Digger")");
        step(2);
    }
    float wheels() { return get<game::VehicleParam>("Digger").wheelsSpeed; }
    game::DrillBit& drill() { return get<game::DrillBit>("Digger/Body/Drill"); }
};

TEST_F(StoneWall, ARunningDrillInAWallCrawlsAtAFifthUntilTheVehicleLeavesEvenOnceStopped) {
    loadDigger();
    drill().startAction = true;
    // The rock has the same size and trigger as the wall and lacks only the tag. Testing it first,
    // with the drill already running, rules out a brake that answers to any collider.
    moveTo("Digger/Checker", {-5, 0});
    step(3);
    EXPECT_EQ(wheels(), -100) << "only a wall tagged stonewall brakes";
    moveTo("Digger/Checker", {5, 0});
    step(3);
    EXPECT_EQ(wheels(), -20);
    EXPECT_TRUE(get<game::collCheckerRock>("Digger/Checker").createSmoke);
    // The two effects part here: the smoke follows the drill, while the brake, once applied, stays
    // until contact with the wall ends.
    drill().startAction = false;
    step(10);
    EXPECT_EQ(wheels(), -20) << "still in the wall";
    EXPECT_FALSE(get<game::collCheckerRock>("Digger/Checker").createSmoke);
    moveTo("Digger/Checker", {0, 0});
    step(3);
    EXPECT_EQ(wheels(), -100) << "left the wall";
}

TEST_F(StoneWall, AWallBrokenAroundTheDrillReleasesTheBrake) {
    loadDigger();
    drill().startAction = true;
    moveTo("Digger/Checker", {5, 0});
    step(3);
    // Without this the last check could pass with a brake that was never applied, since -100 is
    // also the starting speed.
    ASSERT_EQ(wheels(), -20);
    // The checker does not move, so contact ends only because the wall is gone, and the brake must
    // not depend on the vehicle driving out.
    eng->world().destroy(&find("Wall"));
    step(3);
    EXPECT_EQ(wheels(), -100);
}

TEST_F(StoneWall, DrillingInAWallKnocksPuffsAndPulsesTenTimesASecond) {
    loadDigger();
    drill().startAction = true;
    moveTo("Digger/Checker", {5, 0});
    step(2);
    // Drops the pulses of the first two steps, so that the count covers exactly 50 * 0.02 = 1 s of
    // drilling.
    haptics.pulses.clear();
    step(50); // one second
    EXPECT_NEAR(pulses(HapticKind::RigidImpact), 10, 1);
    EXPECT_TRUE(get<engine::ParticleSystem>("Digger/Checker").isPlaying());
    EXPECT_TRUE(get<engine::AudioSource>("Digger/Checker").isPlaying());
}

// --- Crane hook -------------------------------------------------------------------------------

class Hook : public ToolsTest {
protected:
    // A kinematic hook resting on a crate (on the ground) whose collider sits on a child, off the
    // body's origin; the hook carries an authored hinge of its own.
    void loadCrane(const std::string& crateTag = "LiftObject") {
        // The crate's collider spans y from 0 to 1 on the ground, and the hook, 0.2 high and
        // centred at 1.095, reaches down to 0.995. That overlap of 0.005 is what makes them touch
        // without a push. The tag is set on both the crate's body and its shape.
        loadLevel(R"({"name": "Crane", "components": [{"type": "VehicleParam", "actionButtonType": "Hook", "hookObj": "Crane/Hook"}],
            "children": [)" + sounds() + R"(,
              {"name": "Hook", "transform": {"position": [0.2, 1.095]}, "components": [
                {"type": "RigidBody2D", "bodyType": "kinematic"}, {"type": "BoxCollider2D", "size": [0.6, 0.2]},
                {"type": "HingeJoint2D", "connectedBody": "Crane/Pulley", "autoConfigureConnectedAnchor": true},
                {"type": "AudioSource", "clip": "tone"}, {"type": "hook_script"}]},
              {"name": "Pulley", "transform": {"position": [0.2, 3]}, "components": [{"type": "RigidBody2D", "gravityScale": 0}]}]},
          {"name": "Ground", "transform": {"position": [0, -0.5]}, "components": [{"type": "BoxCollider2D", "size": [20, 1]}]},
          {"name": "Crate", "tag": ")" + crateTag + R"(", "transform": {"position": [-0.5, 0.5]},
            "components": [{"type": "RigidBody2D"}, {"type": "LevelObjects"}],
            "children": [{"name": "Shape", "tag": ")" + crateTag + R"(", "transform": {"position": [0.5, 0]},
              "components": [{"type": "BoxCollider2D", "size": [1, 1]}]}]})",
                  R"("Crane")");
        step(5);
    }
    game::hook_script& hook() { return get<game::hook_script>("Crane/Hook"); }
    // Reads the mark on the crate, not the hook's own connection flag, so the tests can check that
    // both sides agree.
    bool held() { return get<game::LevelObjects>("Crate").jointConnected; }
    // The kinematic hook is moved by velocity so that the joint carries the crate along; setting
    // its position would be a jump. One second is 50 steps and lifts by 2 units. Rounding is
    // needed because the float quotient may fall just below a whole number.
    void raiseHook(float seconds) {
        body("Crane/Hook").setVelocity({0, 2});
        step(static_cast<int>(std::lround(seconds / 0.02f)));
        body("Crane/Hook").setVelocity({0, 0});
    }
    // Includes the authored hinge, so 1 means nothing is held by a joint and 2 means the hook has
    // added one.
    size_t hinges() { return find("Crane/Hook").getComponents<engine::HingeJoint2D>().size(); }
};

TEST_F(Hook, TheHookTakesACrateLiftsItAndLetsItGoSettingAndClearingItsMark) {
    loadCrane();
    ASSERT_TRUE(hook().colliding) << "the crate touches the hook";
    control->ActionButtonActuation();
    ASSERT_TRUE(hook().connection);
    EXPECT_TRUE(held());
    EXPECT_EQ(pulses(HapticKind::LightImpact), 1);
    EXPECT_TRUE(get<engine::AudioSource>("Crane/Hook").isPlaying());
    frames(1);
    expectTint(icon("Small", "Hook").color, kBlack, "held");
    // The hinge joins the two bodies at the contact point in each one's own frame.
    const auto joints = find("Crane/Hook").getComponents<engine::HingeJoint2D>();
    // The authored hinge comes first and the added one second, so the size must be certain before
    // index 1 is used.
    ASSERT_EQ(joints.size(), 2u);
    const engine::HingeJoint2D& made = *joints[1];
    const Vec2 at{hook().contactPoint.x, hook().contactPoint.y};
    EXPECT_EQ(made.connectedBody(), &body("Crate"));
    EXPECT_TRUE(made.enableCollision());
    const Vec2 onHook = find("Crane/Hook").transform().transformPoint(made.anchor());
    EXPECT_NEAR(onHook.x, at.x, 0.02f);
    EXPECT_NEAR(onHook.y, at.y, 0.02f);
    // The shape sits 0.5 to the right of the body. A contact at x = 0.2 is 0.7 in the body's frame
    // but 0.2 in the shape's; used on the body, that 0.2 would land at -0.3, well outside the
    // tolerance.
    const Vec2 onCrate = find("Crate").transform().transformPoint(made.connectedAnchor());
    EXPECT_NEAR(onCrate.x, at.x, 0.02f) << "in the frame of the body the collider moves with";
    EXPECT_NEAR(onCrate.y, at.y, 0.02f);

    raiseHook(1);
    EXPECT_GT(find("Crate").transform().position().y, 1.8f) << "lifted off the ground";

    // The same button lets go when something is held, so the call is identical to the one that
    // took the crate.
    control->ActionButtonActuation();
    EXPECT_FALSE(hook().connection);
    EXPECT_FALSE(held());
    EXPECT_EQ(pulses(HapticKind::MediumImpact), 1);
    step(60);
    EXPECT_LT(find("Crate").transform().position().y, 0.6f) << "fell back";
    EXPECT_EQ(hinges(), 1u) << "only the hinge it made is gone";
    expectTint(icon("Small", "Hook").color, kWhite, "released");
}

TEST_F(Hook, PressingWithNothingToTakeDoesNothing) {
    // The crate still lies against the hook, and only the tag differs from the scene above. It is
    // therefore the tag, not the distance, that leaves nothing to take.
    loadCrane("Untagged");
    EXPECT_FALSE(hook().colliding);
    control->ActionButtonActuation();
    step(1);
    EXPECT_FALSE(hook().connection);
    EXPECT_FALSE(held());
    EXPECT_EQ(hinges(), 1u);
    EXPECT_TRUE(haptics.pulses.empty());
}

TEST_F(Hook, AHoldWhoseHingeTheDestructionRemovedReleasesWithoutTouchingAnyOtherJoint) {
    loadCrane();
    control->ActionButtonActuation();
    step(1);
    eng->world().destroy(hook().heldJoint.get()); // as the vehicle's destruction removes joints
    step(3);
    expectTint(icon("Small", "Hook").color, kBlack, "the flag is not cleared by the destruction");
    // The connection flag is still set, so this press is a release and not a second take. It finds
    // its own hinge gone and must not fall back on the authored one, which the hinge count below
    // would reveal.
    control->ActionButtonActuation();
    step(1);
    EXPECT_FALSE(hook().connection);
    EXPECT_FALSE(held());
    EXPECT_EQ(hinges(), 1u) << "the authored hinge stays";
}

// --- Saw sparks -------------------------------------------------------------------------------

struct SparkCase {
    const char* name;
    const char* targetName;
    // A JSON fragment spliced in after the target's collider, which is why a filled one begins
    // with a comma.
    const char* components;
    int puffs;
};

class SawSparks : public ToolsTest, public ::testing::WithParamInterface<SparkCase> {};

// The target's left edge is at 0.7 - 0.25 = 0.45 and the blade's rim at 0.5, so they overlap from
// the start and the cut comes within two steps. The contact is expected near x = 0.5.
TEST_P(SawSparks, TheBladePuffsOncePerPassedTestAtTheContactAndThePuffGoesAfterItsEmitter) {
    const SparkCase c = GetParam();
    eng.write("templates/Puff.json", R"({"name": "Puff", "components": [{"type": "ParticleSystem", "duration": 0.3, "looping": false}]})");
    loadLevel(R"({"name": "Blade", "components": [{"type": "RigidBody2D", "bodyType": "kinematic"}, {"type": "CircleCollider2D", "radius": 0.5},
                   {"type": "sawBladespark", "smallSmoke": "Puff"}]},
                 {"name": ")" + std::string(c.targetName) + R"(", "transform": {"position": [0.7, 0]}, "components": [
                   {"type": "RigidBody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [0.5, 0.5]})" + c.components + "]}",
              "");
    step(2);
    ASSERT_EQ(countNamed("Puff"), c.puffs) << c.name;
    if (c.puffs > 0) {
        const Vec3 p = find("Puff").transform().position();
        EXPECT_NEAR(p.x, 0.5f, 0.1f) << "at the contact";
        EXPECT_EQ(find("Puff").transform().rotation(), 0);
    }
    // 20 steps are 0.4 s, longer than the puff's duration of 0.3 s. The cases without a puff also
    // pass through here, which shows that none comes late.
    step(20);
    EXPECT_EQ(countNamed("Puff"), 0) << c.name << ": gone after the emitter's 0.3 s";
}

// Three conditions add up: a VehicleHealth, a LevelObjects together with impact, and a
// LevelObjects on an object named Wooden_Log. The fragile log meets the last two and gives two
// puffs. The final two cases lack LevelObjects, so neither the name nor impact counts alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SawSparks,
    ::testing::Values(SparkCase{"vehicle", "Truck", R"(, {"type": "VehicleHealth"})", 1},
                      SparkCase{"fragile", "Vase", R"(, {"type": "LevelObjects"}, {"type": "impact"})", 1},
                      SparkCase{"log", "Wooden_Log", R"(, {"type": "LevelObjects"})", 1},
                      SparkCase{"fragileLog", "Wooden_Log", R"(, {"type": "LevelObjects"}, {"type": "impact"})", 2},
                      SparkCase{"unmarkedLog", "Wooden_Log", "", 0},
                      SparkCase{"fragileWithoutMark", "Vase", R"(, {"type": "impact"})", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolsTest, ASmokeOrDropTemplateThatIsNotThereIsReportedOnceAndNothingBreaks) {
    // The capture has to exist before the load, because the missing puff is reported by the time
    // the blade starts.
    engine::LogCapture log;
    loadLevel(R"({"name": "Blade", "components": [{"type": "RigidBody2D", "bodyType": "kinematic"}, {"type": "CircleCollider2D", "radius": 0.5},
                   {"type": "sawBladespark", "smallSmoke": "NoSuchPuff"}]},
                 {"name": "Truck", "transform": {"position": [0.7, 0]}, "components": [{"type": "RigidBody2D", "gravityScale": 0},
                   {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "VehicleHealth"}]},
                 {"name": "Cannon", "components": [{"type": "ParticleSystem"}, {"type": "watercannon_script", "emmission": true}]})",
              "");
    // In 0.4 s the blade cuts the truck and the cannon would release several drops, so both
    // missing templates are needed during this run. Counts of exactly 1 show that the repeated
    // need is not logged again.
    step(20);
    EXPECT_EQ(log.count("'Blade': smallSmoke names the template \"NoSuchPuff\", which does not exist"), 1);
    EXPECT_EQ(log.count("'Cannon': there is no template \"water_drop\""), 1);
    EXPECT_EQ(log.count("NoSuchPuff"), 1) << "not again at the cut";
    EXPECT_EQ(find("Cannon").childCount(), 0u);
}

TEST_F(ToolsTest, ABrakeOrDrumLeftWithoutItsPartsIsReportedAtStart) {
    engine::LogCapture log;
    loadLevel(R"({"name": "Checker", "components": [{"type": "collCheckerRock"}]},
                 {"name": "Stripe", "components": [{"type": "RotatingDrum"}]})",
              "");
    // Several steps pass, so a count of 1 also shows that the message is not repeated from step to
    // step.
    step(3);
    EXPECT_EQ(log.count("collCheckerRock on 'Checker': drill is not set"), 1);
    EXPECT_EQ(log.count("RotatingDrum on 'Stripe': cementScript is not set"), 1);
}

} // namespace
} // namespace vehicles_test
