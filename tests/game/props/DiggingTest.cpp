#include "PropsFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/props/ScaleAndActivate.h"
#include "game/props/TunnelCrack.h"
#include "game/props/shipSink.h"
#include "game/props/stoneCrusher_Rock.h"
#include "game/vehicles/tools/DrillBit.h"

namespace props_test {
namespace {

// --- Ground hole ----------------------------------------------------------------------------

class GroundHole : public PropsFixture {
protected:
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
    EXPECT_EQ(y("Ground/Inner"), 0) << "stopped";
    bit().startAction = true;
    step(1);
    const float a = y("Ground/Inner");
    step(10);
    EXPECT_NEAR(a - y("Ground/Inner"), 10 * 0.005f, 1e-5f);
    bit().startAction = false;
    const float b = y("Ground/Inner");
    step(10);
    EXPECT_EQ(y("Ground/Inner"), b);
}

TEST_F(GroundHole, TheHoleStopsAtItsLowerLimit) {
    loadHole(-0.02f);
    bit().startAction = true;
    step(30);
    EXPECT_NEAR(y("Ground/Inner"), -0.02f, 0.0051f);
    EXPECT_LE(y("Ground/Inner"), -0.02f + 1e-6f);
}

// --- Tunnel ---------------------------------------------------------------------------------

TEST_F(PropsFixture, ATunnelRockWithoutItsReferencesSaysSoOnceAndStaysInertUnderItsGate) {
    loadProps(R"({"name": "Bit", "components": [{"type": "DrillBit", "startAction": true}, {"type": "RigidBody2D", "gravityScale": 0},
          {"type": "BoxCollider2D", "size": [0.3, 0.3]}]},
        {"name": "Rock", "components": [{"type": "PolygonCollider2D", "paths": [[[0, -1], [2, -1], [2, 1], [0, 1]]]},
          {"type": "TunnelCrack", "drill": "Bit"}]},
        {"name": "Gate", "components": [{"type": "BoxCollider2D", "size": [3, 3], "isTrigger": true}, {"type": "drillChecker", "drill": "Bit", "tc": "Rock"}]})");
    step(20);
    EXPECT_EQ(log.count("TunnelCrack: Missing references!"), 1);
    EXPECT_FALSE(get<game::TunnelCrack>("Rock").hasStartedDigging);
}

// --- Crushed rock and its debris --------------------------------------------------------------

class Debris : public PropsFixture {
protected:
    void loadDebris() {
        loadProps(R"({"name": "Rock"}, {"name": "Pieces", "components": [{"type": "ScaleAndActivate", "mainObject": "Rock",
            "objectsToActivate": ["Pieces/P0", "Pieces/P1", "Pieces/P2", "Pieces/P3"], "ignoreTag": ""}],
          "children": [{"name": "P0"}, {"name": "P1"}, {"name": "P2"}, {"name": "P3"}]})");
        frames(1);
    }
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
    const float at[] = {0.95f, 0.68333f, 0.41667f, 0.15f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(d.threshold(size_t(i)), at[i], 1e-4f) << i;
    EXPECT_EQ(shown(), 0);
    struct Case {
        float scale;
        int shown;
    };
    for (Case c : {Case{0.951f, 0}, Case{0.95f, 1}, Case{0.69f, 1}, Case{0.68f, 2}, Case{0.42f, 2}, Case{0.4f, 3}, Case{0.16f, 3}, Case{0.15f, 4}}) {
        scaleRock(c.scale);
        EXPECT_EQ(shown(), c.shown) << c.scale;
    }
    EXPECT_LE(find("Pieces/P3").transform().localScale().x, 0.15f) << "no piece is bigger than the rock";
}

TEST_F(Debris, ARockThatShrinksAtOnceShowsEveryPiece) {
    loadDebris();
    scaleRock(0.1f);
    EXPECT_EQ(shown(), 4);
}

TEST_F(PropsFixture, ARockGroundByADrillShrinksAndIsGoneAtFivePercentOfItsSize) {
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
    loadProps(R"({"name": "Ship", "components": [{"type": "RigidBody2D", "constraints": ["freezePositionY"]}, {"type": "BoxCollider2D"}],
        "children": [{"name": "Holder", "components": [{"type": "shipSink"}], "children": [{"name": "A"}, {"name": "B"}]}]})");
    step(2);
    eng->world().destroy(&find("Ship/Holder/A"));
    step(1);
    EXPECT_FALSE(get<game::shipSink>("Ship/Holder").disableStarted);
    eng->world().destroy(&find("Ship/Holder/B"));
    step(1);
    EXPECT_TRUE(get<game::shipSink>("Ship/Holder").disableStarted);
    EXPECT_FALSE(any(body("Ship").constraints() & engine::BodyConstraints2D::FreezePositionY));
    EXPECT_FALSE(get<engine::BoxCollider2D>("Ship").enabled());
}

} // namespace
} // namespace props_test
