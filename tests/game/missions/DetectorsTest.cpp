// The goal detectors on small physics scenes: outlines covered or not, zones, several overlaps at
// once, the bridge lock, the concrete fill's floor and top mark, the asphalt row.

#include "game/missions/MissionFixture.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/missions/BridgeDetector.h"
#include "game/missions/LevelObjects.h"
#include "game/missions/ParentBridgeChecker.h"
#include "game/missions/asphaltAllignment.h"
#include "game/missions/asphaltMaxLimit.h"
#include "game/missions/concreteAllignment.h"
#include "game/missions/concreteRise.h"

using mission_test::Json;

namespace {

class DetectorsTest : public mission_test::MissionFixture {
protected:
    game::LevelObjects& mark(const std::string& path) { return *object(path).getComponent<game::LevelObjects>(); }
    engine::Color colour(const std::string& path) { return object(path).getComponent<engine::SpriteRenderer>()->color; }
};

/// A box at (x, y) of `size`, marked as `kind` in `role`; a floating body when it moves.
Json box(const std::string& name, float x, float y, float size, const std::string& kind, const std::string& role) {
    // The role decides the physics. An actuallevelObject is a solid collider with a body, while
    // outlines and zones are triggers without one, so a crate can rest inside them without being
    // pushed out.
    const bool moves = role == "actuallevelObject";
    Json components = {{{"type", "BoxCollider2D"}, {"size", {size, size}}, {"isTrigger", !moves}},
                       {{"type", "LevelObjects"}, {"levelObject", kind}, {"levelObjectType", role}}};
    // Without gravity the crate stays where the test puts it, so its offset from the outline holds
    // over the frames.
    if (moves) components.push_back({{"type", "RigidBody2D"}, {"gravityScale", 0}});
    else components.push_back({{"type", "SpriteRenderer"}, {"color", {0.5, 0.5, 0.5, 0.5}}}); // grey until judged
    return {{"name", name}, {"transform", {{"position", {x, y}}}}, {"components", components}};
}

TEST_F(DetectorsTest, AnObjectIsArrangedOnlyWhenItsBoxCoversItsOutline) {
    struct Case {
        const char* what;
        float size, offset;
        const char* kind;
        bool arranged;
    };
    // The outline spans -0.5 to 0.5. Size 1 at 0.05 spans -0.45 to 0.55 and leaves the left edge
    // bare; size 1.2 there spans -0.55 to 0.65 and covers it; at 0.15 it spans -0.45 to 0.75 and
    // misses again. The barrel covers the outline fully and fails on its kind alone.
    for (Case c : {Case{"as large, a little off", 1.0f, 0.05f, "EmptyCrate", false},
                   Case{"larger, covering", 1.2f, 0.05f, "EmptyCrate", true},
                   Case{"larger, too far off", 1.2f, 0.15f, "EmptyCrate", false},
                   Case{"another kind", 1.2f, 0.0f, "WoodenBarrel", false}}) {
        // Each case writes and loads the level anew, so no flag or colour carries over. The few
        // frames after it let physics report the overlap before it is judged.
        startMission({}, {box("Outline", 0, 0, 1, "EmptyCrate", "levelObjectShadow"), box("Crate", c.offset, 0, c.size, c.kind, "actuallevelObject")});
        eng.frames(5);
        EXPECT_EQ(mark("Crate").arranged, c.arranged) << c.what;
        const engine::Color green{0, 0.9137255f, 0.043137256f, 0.9f};
        EXPECT_EQ(colour("Outline") == green, c.arranged) << c.what;
    }
}

TEST_F(DetectorsTest, LeavingTheOutlineUndoesItAndWhitensTheOutlineKeepingItsAlpha) {
    startMission({}, {box("Outline", 0, 0, 1, "EmptyCrate", "levelObjectShadow"), box("Crate", 0, 0, 1.2f, "EmptyCrate", "actuallevelObject")});
    eng.frames(5);
    ASSERT_TRUE(mark("Crate").arranged);
    // The boxes part once the centres are 0.6 + 0.5 = 1.1 apart, which takes 0.22 seconds at this
    // speed.
    object("Crate").getComponent<engine::RigidBody2D>()->setVelocity({5, 0});
    eng.frames(30);
    EXPECT_FALSE(mark("Crate").arranged);
    // The outline began with alpha 0.5 and green raised it to 0.9, so 0.9 here shows that only
    // red, green and blue are rewritten on leaving.
    EXPECT_EQ(colour("Outline"), (engine::Color{1, 1, 1, 0.9f})) << "white, with the alpha the green left";
}

// Resting on its outline and brushing a second outline of its kind (or leaving a zone) must not
// flip the flags with whichever contact was looked at last.
TEST_F(DetectorsTest, FlagsFollowEveryOverlapNotTheLastOne) {
    // Brushed outlines on both sides, listed before and after the covered one, whatever order the
    // contacts come in.
    startMission({}, {box("Other", 1.0f, 0, 1, "EmptyCrate", "levelObjectShadow"),
                      box("Outline", 0, 0, 1, "EmptyCrate", "levelObjectShadow"),
                      box("Another", -1.0f, 0, 1, "EmptyCrate", "levelObjectShadow"),
                      box("Zone", 0, 0, 3, "fillObject", "fillObject"),
                      box("Crate", 0, 0, 1.2f, "EmptyCrate", "actuallevelObject")});
    // The crate spans -0.6 to 0.6 and overlaps each neighbour, which begin at 0.5 and -0.5, by
    // 0.1. The first two frames are left for contacts to form; after that each frame is checked,
    // because a flag that flips with contact order could look right at the end.
    for (int k = 0; k < 20; ++k) {
        eng.frames(1);
        if (k < 2) continue;
        ASSERT_TRUE(mark("Crate").arranged) << "frame " << k;
        ASSERT_TRUE(mark("Crate").moved) << "frame " << k;
    }
    // Outlines start grey with alpha 0.5. White with that same alpha shows they were judged and
    // never turned green, since green would have left 0.9.
    for (const char* brushed : {"Other", "Another"})
        EXPECT_EQ(colour(brushed), (engine::Color{1, 1, 1, 0.5f})) << brushed << " was judged: not covered";
}

// The zone spans -1 to 1 and the crate at 0.4 spans -0.1 to 0.9, just inside. Turned by 45 degrees
// its bounding box has a half width of about 0.707 and reaches 1.107, past the edge, although its
// centre has not moved.
TEST_F(DetectorsTest, AnObjectIsMovedWhileItsBoxLiesInsideAZone) {
    startMission({}, {box("Zone", 0, 0, 2, "fillObject", "fillObject"), box("Crate", 0.4f, 0, 1, "EmptyCrate", "actuallevelObject")});
    eng.frames(5);
    EXPECT_TRUE(mark("Crate").moved);
    object("Crate").transform().setRotation(45); // its box grows past the zone's edge
    eng.frames(5);
    EXPECT_FALSE(mark("Crate").moved);
}

TEST_F(DetectorsTest, TheBridgeLockActsOnTheBridgeTouchingNowAndNeverOnARemovedOne) {
    const Json detector = [] {
        Json d = {{"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}}, {{"type", "BridgeDetector"}}}}};
        return d;
    }();
    Json left = detector, right = detector;
    left["name"] = "Left";
    left["transform"] = {{"position", {-2, 0}}};
    right["name"] = "Right";
    right["transform"] = {{"position", {2, 0}}};
    // The body sits on the bridge and the collider on its TrackBridge child, so a detector touches
    // the child while the lock has to act on the parent's body. The collider is 5 wide, enough to
    // reach both detectors at x -2 and 2 when centred.
    const auto bridge = [](const char* name, float y) {
        return Json{{"name", name},
                    {"transform", {{"position", {0, y}}}},
                    {"components", {{{"type", "RigidBody2D"}, {"gravityScale", 0}}}},
                    {"children", {{{"name", "TrackBridge"}, {"components", {{{"type", "BoxCollider2D"}, {"size", {5, 0.2}}}}}}}}};
    };
    Json gap = {{"name", "Gap"},
                {"components", {{{"type", "ParentBridgeChecker"}, {"leftDetector", "Gap/Left"}, {"rightDetector", "Gap/Right"}}}},
                {"children", {left, right}}};
    // Both bridges start high above the gap, at y 10 and 20, so no detector has a contact until
    // the test moves one down.
    startMission({}, {gap, bridge("Old", 10), bridge("New", 20)});
    auto& checker = *object("Gap").getComponent<game::ParentBridgeChecker>();
    auto& left_ = *object("Gap/Left").getComponent<game::BridgeDetector>();
    ASSERT_EQ(left_.parent.get(), &checker);

    // Centred on x -2, the old bridge ends at 0.5 and cannot reach the right detector. One active
    // end must not lock it.
    object("Old").transform().setPosition({-2, 0, 0}); // one end only
    eng.frames(3);
    EXPECT_EQ(left_.bridgeContacts, 1);
    EXPECT_TRUE(checker.leftActive);
    EXPECT_FALSE(checker.bridgeLocked);
    // Removed while it still touches the left detector, so its contact has to be dropped. A
    // detector that held on to it would lock a destroyed bridge instead of the new one, whose body
    // is checked to be static at the end.
    eng->world().destroy(&object("Old"));
    eng.frames(3);
    object("New").transform().setPosition({0, 0, 0}); // both ends
    eng.frames(3);
    EXPECT_TRUE(checker.bridgeLocked);
    EXPECT_TRUE(checker.isBridgePlacedCorrectly);
    EXPECT_EQ(object("New").getComponent<engine::RigidBody2D>()->bodyType(), engine::BodyType2D::Static);
}

TEST_F(DetectorsTest, CementRaisesTheFloorUntilItsTopMarkStopsItForGood) {
    Json fill = {{"name", "Concrete"},
                 {"components", {{{"type", "concreteAllignment"}}}},
                 {"children",
                  {{{"name", "Concrete_MaxLimit"},
                    {"transform", {{"position", {0, 1}}}},
                    {"components", {{{"type", "BoxCollider2D"}, {"size", {2, 0.1}}, {"isTrigger", true}}, {{"type", "concreteMaxLimit"}}}}},
                   {{"name", "Concrete_Collider"},
                    {"components", {{{"type", "BoxCollider2D"}, {"isTrigger", true}},
                                    {{"type", "concreteRise"}, {"Concrete_Floor", "Concrete_Floor"}, {"riseSpeed", 6}}}}}}}};
    // The floor has no body of its own: it still has to meet the mark.
    Json floor = {{"name", "Concrete_Floor"}, {"transform", {{"position", {0, 0}}}}, {"components", {{{"type", "BoxCollider2D"}, {"size", {2, 0.1}}}}}};
    // The two sources differ in their tag: the rise reacts to the one tagged "cement", while the
    // untagged hose has to leave the floor at 0.
    Json pourer = {{"name", "Pourer"}, {"tag", "cement"}};
    Json water = {{"name", "Hose"}};
    startMission({}, {fill, floor, pourer, water});
    auto& rise = *object("Concrete/Concrete_Collider").getComponent<game::concreteRise>();
    ASSERT_NE(object("Concrete_Floor").getComponent<engine::RigidBody2D>(), nullptr) << "given a kinematic body";

    for (int k = 0; k < 10; ++k) {
        rise.onParticleCollision(object("Hose"));
        eng.frames(1);
    }
    EXPECT_FLOAT_EQ(object("Concrete_Floor").transform().position().y, 0) << "only cement raises it";
    int hits = 0;
    // Each hit is followed by a frame so that physics can notice the floor reaching the mark. The
    // limit of 120 makes a missed mark fail the test instead of looping forever.
    while (!object("Concrete").getComponent<game::concreteAllignment>()->concreteRisen && hits < 120) {
        rise.onParticleCollision(object("Pourer"));
        eng.frames(1);
        ++hits;
    }
    EXPECT_LT(hits, 120) << "the mark saw the floor";
    EXPECT_FALSE(rise.concreteRiseAction);
    const float top = object("Concrete_Floor").transform().position().y;
    // The mark's lower edge is at 1 - 0.05 = 0.95 and the floor's half height is 0.05, so they
    // meet with the floor at 0.9. The tolerance leaves room for the steps in which the floor
    // rises.
    EXPECT_NEAR(top, 0.9f, 0.15f);
    // One more hit from the right source must change nothing: once concreteRiseAction is off the
    // floor stays put.
    rise.onParticleCollision(object("Pourer"));
    eng.frames(1);
    EXPECT_FLOAT_EQ(object("Concrete_Floor").transform().position().y, top);
}

TEST_F(DetectorsTest, AsphaltPiecesStandInARowAndAnEmptyRoadCountsAsLaid) {
    Json pieces = Json::array(), refs = Json::array();
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Piece" + std::to_string(i);
        // The pieces are placed from x 3 down to -1, the reverse of the row order, so the
        // positions checked below cannot be left over from the scene.
        pieces.push_back({{"name", name}, {"transform", {{"position", {3.f - i, 0.1f * i}}}}});
        refs.push_back("Road/" + name);
    }
    startMission({}, {{{"name", "Road"}, {"components", {{{"type", "asphaltAllignment"}, {"asphaltObj", refs}}}}, {"children", pieces}},
                      {{"name", "Empty"}, {"components", {{{"type", "asphaltAllignment"}}}}}});
    for (int i = 0; i < 5; ++i) {
        const engine::Vec3 p = object("Road/Piece" + std::to_string(i)).transform().localPosition();
        // The row follows the order of asphaltObj and starts at local x 0: piece 1 lies at about
        // 0.512, piece 4 at about 2.046.
        EXPECT_NEAR(p.x, 0.51150984f * i, 1e-5f) << i;
        EXPECT_FLOAT_EQ(p.y, 0.1f * i) << "each keeps its height";
    }
    // After one frame the road without pieces already counts as risen, having nothing to wait for,
    // while the road with five pieces does not.
    eng.frames(1);
    EXPECT_FALSE(object("Road").getComponent<game::asphaltAllignment>()->ashphaltRisen);
    EXPECT_TRUE(object("Empty").getComponent<game::asphaltAllignment>()->ashphaltRisen);
}

} // namespace
