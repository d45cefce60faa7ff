/*
 * Checks props that are dug, drilled or broken up: a sinking ground hole, a tunnel opened through
 * a rock, debris that appears as a rock shrinks, a rock ground away and a ship that sinks. Unlike
 * tests that hand in their own contacts, these place bodies and triggers in a small level and let
 * the physics steps report the touches. The layouts therefore matter: a drill has to rest on its
 * target or reach into a gate before anything happens. The debris tests run on frames and change
 * the rock's scale directly.
 */
#include "PropsFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/props/ScaleAndActivate.h"
#include "game/props/TunnelCrack.h"
#include "game/props/shipSink.h"
#include "game/props/stoneCrusher_Rock.h"
#include "game/vehicles/tools/DrillBit.h"

#include <algorithm>

namespace props_test {
namespace {

// --- Ground hole ----------------------------------------------------------------------------

class GroundHole : public PropsFixture {
protected:
    // The ground's top is at 0.5 and the body's underside at 0.75 - 0.25 = 0.5, so the digger
    // starts right on it. The DrillBit is on a child without a collider, so the contact comes
    // through the body above it.
    void loadHole(float lowerLimit = -1) {
        loadProps(R"({"name": "Ground", "components": [{"type": "RigidBody2D", "bodyType": "static"}, {"type": "BoxCollider2D", "size": [4, 1]},
              {"type": "groundHole", "hole": "Ground/Inner", "holeLowerLimit": )" + std::to_string(lowerLimit) + R"(}],
            "children": [{"name": "Inner"}, {"name": "smoke", "components": [{"type": "ParticleSystem"}]}]},
          {"name": "Digger", "children": [{"name": "Body", "transform": {"position": [0, 0.75]},
            "components": [{"type": "RigidBody2D"}, {"type": "BoxCollider2D", "size": [1, 0.5]}],
            "children": [{"name": "Drill", "components": [{"type": "DrillBit"}]}]}]})");
        step(20); // settled on the ground
    }
    game::DrillBit& bit() { return get<game::DrillBit>("Digger/Body/Drill"); }
};

TEST_F(GroundHole, ARunningDrillSinksTheHoleByAStepPerReportAndAStoppedOneDoesNothing) {
    loadHole();
    // The drill has been resting on the ground for 20 steps by now, so contact alone moves
    // nothing.
    EXPECT_EQ(y("Ground/Inner"), 0) << "stopped";
    bit().startAction = true;
    step(1);
    // Read after the first running step, so the ten steps measured do not depend on when the first
    // report arrived.
    const float a = y("Ground/Inner");
    step(10);
    EXPECT_NEAR(a - y("Ground/Inner"), 10 * 0.005f, 1e-5f);
    bit().startAction = false;
    const float b = y("Ground/Inner");
    step(10);
    EXPECT_EQ(y("Ground/Inner"), b);
}

TEST_F(GroundHole, TheHoleStopsAtItsLowerLimit) {
    // Four steps of 0.005 reach this limit and the test runs 30. The last step may end slightly
    // below it, so the check allows one step of overshoot but no stop above it.
    loadHole(-0.02f);
    bit().startAction = true;
    step(30);
    EXPECT_NEAR(y("Ground/Inner"), -0.02f, 0.0051f);
    EXPECT_LE(y("Ground/Inner"), -0.02f + 1e-6f);
}

// --- Tunnel ---------------------------------------------------------------------------------

TEST_F(PropsFixture, ATunnelRockWithoutItsReferencesSaysSoOnceAndStaysInertUnderItsGate) {
    // The rock names its drill but not the tip, mask or rock that a working tunnel has. The
    // running bit lies inside the gate without gravity, so the gate has every reason to start the
    // digging during all 20 steps.
    loadProps(R"({"name": "Bit", "components": [{"type": "DrillBit", "startAction": true}, {"type": "RigidBody2D", "gravityScale": 0},
          {"type": "BoxCollider2D", "size": [0.3, 0.3]}]},
        {"name": "Rock", "components": [{"type": "PolygonCollider2D", "paths": [[[0, -1], [2, -1], [2, 1], [0, 1]]]},
          {"type": "TunnelCrack", "drill": "Bit"}]},
        {"name": "Gate", "components": [{"type": "BoxCollider2D", "size": [3, 3], "isTrigger": true}, {"type": "drillChecker", "drill": "Bit", "tc": "Rock"}]})");
    step(20);
    EXPECT_EQ(log.count("TunnelCrack: Missing references!"), 1);
    EXPECT_FALSE(get<game::TunnelCrack>("Rock").hasStartedDigging);
}

class Tunnel : public PropsFixture {
protected:
    void loadTunnel() {
        // The rock spans x from 0 to 2 and the gate from -0.2 to 2.2. The bit starts at -1 and
        // reaches to -0.85, outside both, with its tip 0.2 ahead of its centre. It is a kinematic
        // trigger, so the rock cannot push it back.
        loadProps(R"({"name": "Bit", "transform": {"position": [-1, 0]}, "components": [{"type": "DrillBit"},
              {"type": "RigidBody2D", "bodyType": "kinematic"}, {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": true}],
              "children": [{"name": "Tip", "transform": {"position": [0.2, 0]}}]},
            {"name": "Rock", "transform": {"position": [0, 0]}, "components": [{"type": "SpriteRenderer"},
              {"type": "PolygonCollider2D", "paths": [[[0, -1], [2, -1], [2, 1], [0, 1]]]},
              {"type": "TunnelCrack", "drill": "Bit", "drillCollpoint": "Bit/Tip", "mask": "Rock/Mask", "rock": "Rock"}],
              "children": [{"name": "Mask", "components": [{"type": "SpriteMask"}]}]},
            {"name": "Gate", "transform": {"position": [1, 0]}, "components": [{"type": "RigidBody2D", "bodyType": "static"},
              {"type": "BoxCollider2D", "size": [2.4, 2], "isTrigger": true}, {"type": "drillChecker", "drill": "Bit", "tc": "Rock"}]})");
        step(2);
    }
    void drillTo(float x) {
        // Moves the bit in one jump; the steps after it let the trigger contacts and the cutting
        // catch up with the new place.
        find("Bit").transform().setPosition({x, 0, 0});
        step(3);
    }
    // The left edge of what remains of the rock. Path points are in the rock's own space, which
    // matches the world here because the rock stands at the origin.
    float pathMinX() {
        float m = 1e9f;
        for (engine::Vec2 p : get<engine::PolygonCollider2D>("Rock").getPath(0)) m = std::min(m, p.x);
        return m;
    }
    float maskWidth() { return find("Rock/Mask").transform().localScale().x; } // the mask has no sprite: one unit wide
};

TEST_F(Tunnel, ARunningDrillInTheGateOpensTheMaskAndCutsTheRockBehindItsTipForGood) {
    loadTunnel();
    auto& bit = get<game::DrillBit>("Bit");
    bit.startAction = true;
    drillTo(-1);
    EXPECT_FALSE(get<game::TunnelCrack>("Rock").hasStartedDigging) << "outside the gate";
    EXPECT_EQ(maskWidth(), 0);
    drillTo(0.5f); // tip at 0.7
    drillTo(0.8f); // tip at 1.0
    // With the tip at 1.0 the mask opens 0.1 beyond it and the rock is cut to 0.05 behind it.
    EXPECT_NEAR(maskWidth(), 1.1f, 1e-4f);
    EXPECT_NEAR(pathMinX(), 0.95f, 1e-4f);
    drillTo(0.3f);
    EXPECT_NEAR(maskWidth(), 1.1f, 1e-4f) << "backing out closes nothing";
    EXPECT_NEAR(pathMinX(), 0.95f, 1e-4f);
    bit.startAction = false;
    // The tip is now at 1.4, so a running drill would have moved the edge to 1.35.
    drillTo(1.2f);
    EXPECT_NEAR(pathMinX(), 0.95f, 1e-4f) << "a stopped drill cuts nothing";
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "Rock"));
}

TEST_F(Tunnel, ADrillRightThroughTheRockStopsCuttingWithoutErrors) {
    loadTunnel();
    get<game::DrillBit>("Bit").startAction = true;
    // The last move puts the tip at 2.1, and a cut at 2.05 lies beyond the rock's right edge at 2.
    // No outline is left, so the collider is switched off instead of being given an empty one.
    for (float x : {0.5f, 1.f, 1.5f, 1.9f}) drillTo(x);
    EXPECT_FALSE(get<engine::PolygonCollider2D>("Rock").enabled()) << "nothing left of the rock to stand in the way";
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "Rock"));
}

// --- Crushed rock and its debris --------------------------------------------------------------

class Debris : public PropsFixture {
protected:
    void loadDebris() {
        // The pieces are loaded visible; the frame run below lets the component hide them before a
        // test counts.
        loadProps(R"({"name": "Rock"}, {"name": "Pieces", "components": [{"type": "ScaleAndActivate", "mainObject": "Rock",
            "objectsToActivate": ["Pieces/P0", "Pieces/P1", "Pieces/P2", "Pieces/P3"], "ignoreTag": ""}],
          "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "P3"}]})");
        frames(1);
    }
    // Counts the visible pieces through their paths, independently of the component's own record.
    int shown() {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += find("Pieces/P" + std::to_string(i)).activeSelf();
        return n;
    }
    void scaleRock(float s) {
        find("Rock").transform().setLocalScale({s, s, 1});
        frames(1);
    }
};

TEST_F(Debris, FourPiecesAppearAtPointNineFiveDownToPointOneFive) {
    loadDebris();
    auto& d = get<game::ScaleAndActivate>("Pieces");
    // Evenly spaced from 0.95 to 0.15: the gap is 0.8 / 3 = 0.26667, so the second piece comes at
    // 0.95 - 0.26667 = 0.68333.
    const float at[] = {0.95f, 0.68333f, 0.41667f, 0.15f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(d.threshold(size_t(i)), at[i], 1e-4f) << i;
    EXPECT_EQ(shown(), 0);
    struct Case {
        float scale;
        int shown;
    };
    // The scales run downwards on one loaded level, as a shrinking rock would. Most pairs lie just
    // above and just below a threshold; 0.95 and 0.15 themselves already show their piece.
    for (Case c : {Case{0.951f, 0}, Case{0.95f, 1}, Case{0.69f, 1}, Case{0.68f, 2}, Case{0.42f, 2}, Case{0.4f, 3}, Case{0.16f, 3}, Case{0.15f, 4}}) {
        scaleRock(c.scale);
        EXPECT_EQ(shown(), c.shown) << c.scale;
    }
    EXPECT_LE(find("Pieces/P3").transform().localScale().x, 0.15f) << "no piece is bigger than the rock";
}

TEST_F(Debris, ARockThatShrinksAtOnceShowsEveryPiece) {
    loadDebris();
    // 0.1 lies below all four thresholds, and one frame has to catch up on them together instead
    // of showing one piece per frame.
    scaleRock(0.1f);
    EXPECT_EQ(shown(), 4);
}

TEST_F(PropsFixture, ARockGroundByADrillShrinksAndIsGoneAtFivePercentOfItsSize) {
    // The drill's underside is at 0.7 - 0.2 = 0.5, the top of the rock, so the grinding starts by
    // contact at once. The smoke is loaded hidden, so its showing comes from the grinding.
    loadProps(R"({"name": "Rock", "components": [{"type": "RigidBody2D", "bodyType": "static"}, {"type": "BoxCollider2D", "size": [1, 1]},
          {"type": "stoneCrusher_Rock", "timeDuration": 1}]},
        {"name": "Digger", "children": [{"name": "Drill", "transform": {"position": [0, 0.7]},
          "components": [{"type": "RigidBody2D"}, {"type": "BoxCollider2D", "size": [0.4, 0.4]}]},
          {"name": "SmokeHolder", "active": false}]})");
    step(10);
    auto& rock = get<game::stoneCrusher_Rock>("Rock");
    ASSERT_TRUE(rock.grinding());
    EXPECT_TRUE(find("Digger/SmokeHolder").activeSelf());
    EXPECT_LT(find("Rock").transform().localScale().x, 1);
    // The drill falls after the shrinking rock, pausing the grind while it drops.
    for (int i = 0; i < 300 && eng->world().find("Rock"); ++i) step();
    EXPECT_EQ(eng->world().find("Rock"), nullptr);
    EXPECT_FALSE(find("Digger/SmokeHolder").activeSelf()) << "the smoke goes with the rock";
}

// --- Ship -----------------------------------------------------------------------------------

TEST_F(PropsFixture, AShipSinksInTheFrameItsHolderLosesItsLastPart) {
    // The frozen y position is what holds the ship up against gravity.
    loadProps(R"({"name": "Ship", "components": [{"type": "RigidBody2D", "constraints": ["freezePositionY"]}, {"type": "BoxCollider2D"}],
        "children": [{"name": "Holder", "components": [{"type": "shipSink"}], "children": [{"name": "A"}, {"name": "B"}]}]})");
    step(2);
    eng->world().destroy(&find("Ship/Holder/A"));
    // One part is left, so the holder is not empty and the ship must not react yet.
    step(1);
    EXPECT_FALSE(get<game::shipSink>("Ship/Holder").disableStarted);
    eng->world().destroy(&find("Ship/Holder/B"));
    step(1);
    EXPECT_TRUE(get<game::shipSink>("Ship/Holder").disableStarted);
    // Sinking takes both changes: with y released the ship can fall, and with its collider off
    // nothing below can hold it.
    EXPECT_FALSE(any(body("Ship").constraints() & engine::BodyConstraints2D::FreezePositionY));
    EXPECT_FALSE(get<engine::BoxCollider2D>("Ship").enabled());
}

} // namespace
} // namespace props_test
