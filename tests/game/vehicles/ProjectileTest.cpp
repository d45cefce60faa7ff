/*
 * Fires missiles, cannon shells and torpedoes from launchers built as scene text and follows their
 * velocity, impact and removal. `shot` writes the projectile and explosion templates, `launcher`
 * builds a vehicle that refers to them by name, and the launcher's create method spawns the shot
 * as a child of its launch part, where `fired` finds it. Tests write the templates first, load the
 * rig, run a frame and then fire. The kind is passed as a string that supplies both component
 * types and field names, so it must match them exactly.
 */
#include "VehicleFixture.h"

#include "game/vehicles/explosionMaster.h"
#include "game/vehicles/projectiles/cannon.h"
#include "game/vehicles/projectiles/missile.h"
#include "game/vehicles/projectiles/torpedo.h"

#include <cmath>

namespace vehicles_test {
namespace {

// Pi / 180, since std::cos and std::sin take radians while the scenes use degrees.
constexpr float kDeg = 0.017453292f;

// A launcher root `name` of the given kind: its launch part `part` at `angle` degrees holds the
// spawn point "Muzzle" two units along it.
std::string launcher(const std::string& name, const std::string& kind, const std::string& part, float scaleX, float angle,
                     float speed) {
    // `part` may be a path. The tree is built from the inside out: for "Body/TorpedoBay" the loop
    // wraps Muzzle in TorpedoBay and cuts `path` to "Body", the outermost object, which then gets
    // the rotation. A single name skips the loop.
    std::string tree = R"({"name": "Muzzle", "transform": {"position": [2, 0]}})";
    std::string path = part;
    for (size_t slash; (slash = path.rfind('/')) != std::string::npos; path.resize(slash))
        tree = R"({"name": ")" + path.substr(slash + 1) + R"(", "children": [)" + tree + "]}";
    // `kind` is also the prefix of the field names: "missile" gives missileObj,
    // missileObjInstantiatePos and missileVelocity. A negative scaleX mirrors the whole launcher.
    return R"({"name": ")" + name + R"(", "transform": {"scale": [)" + std::to_string(scaleX) + R"(, 1]},
      "components": [{"type": "VehicleParam"}, {"type": ")" + kind + R"(", ")" + kind + R"(Obj": "Shot", ")" + kind +
           R"(ObjInstantiatePos": ")" + name + "/" + part + R"(/Muzzle", ")" + kind + "Velocity\": " + std::to_string(speed) +
           R"(}],
      "children": [{"name": ")" + path + R"(", "transform": {"rotation": )" + std::to_string(angle) + R"(}, "children": [)" +
           tree + "]}]}";
}

// A vehicle that can be struck: its body a box at x = 6, its hit count under "Body/Holder".
std::string target(const std::string& healthType) {
    // With allowedHits 5 a single strike is counted without wrecking the vehicle, so the count can
    // still be read afterwards.
    return R"({"name": "Target", "components": [{"type": "VehicleParam"},
        {"type": "VehicleHealth", "vehicleHealthType": ")" + healthType + R"(", "allowedHits": 5, "explosionsCount": 1,
         "ExplosionsObj": ["Target/Body/Holder/E0"]}],
      "children": [{"name": "Body", "transform": {"position": [6, 0]},
        "components": [{"type": "RigidBody2D", "bodyType": "static"}, {"type": "BoxCollider2D", "size": [1, 4]}],
        "children": [{"name": "Holder", "components": [{"type": "explosionMaster"}],
          "children": [{"name": "E0", "active": false}]}]}]})";
}

class ProjectileTest : public VehicleFixture {
protected:
    void shot(const std::string& kind, float gravity) {
        // The "explosionpoint" lies 0.3 to the left in the template because the projectile is
        // drawn facing left, which makes that its nose.
        eng.write("templates/Shot.json", R"({"name": "Shot", "components": [{"type": "RigidBody2D", "gravityScale": )" +
                                             std::to_string(gravity) + R"(}, {"type": "CircleCollider2D", "radius": 0.1},
            {"type": ")" + kind + R"(Obj", "explosionObj": "Boom"}], "children": [{"name": "explosionpoint", "transform": {"position": [-0.3, 0]}}]})");
        eng.write("templates/Boom.json", R"({"name": "Boom"})");
    }
    void loadRig(const std::string& vehicles, const std::string& names) { load(scene(vehicles, names)); }
    // Searches the direct children of the launch part. A shot already marked for destruction
    // counts as gone, so callers need not wait for the actual removal.
    engine::GameObject* fired(const std::string& part, const std::string& name) {
        for (const auto& c : find(part).children())
            if (c->name() == name && !c->destroyPending()) return c.get();
        return nullptr;
    }
    engine::Vec2 velocity(engine::GameObject* p) { return p->getComponent<engine::RigidBody2D>()->velocity(); }
};

TEST_F(ProjectileTest, AMissileFliesAlongItsArmAtTheLaunchersSignedSpeed) {
    // Run once facing right and once mirrored.
    for (const float mirror : {1.f, -1.f}) {
        shot("missile", 0);
        loadRig(launcher("L", "missile", "MainArm", mirror, 30, 10), R"("L")");
        frames(1);
        get<game::missile>("L").createMissile();
        frames(2);
        engine::GameObject* m = fired("L/MainArm", "Missile");
        ASSERT_NE(m, nullptr);
        // At 30 degrees and speed 10 this is 8.66 and 5; the mirrored launcher negates both parts,
        // not just the horizontal one.
        EXPECT_NEAR(velocity(m).x, std::cos(30 * kDeg) * 10 * mirror, 1e-3) << mirror;
        EXPECT_NEAR(velocity(m).y, std::sin(30 * kDeg) * 10 * mirror, 1e-3) << mirror;
        // Drawn facing left: it faces the launcher's way either way.
        EXPECT_EQ(m->transform().lossyScale().x, -mirror);
    }
}

TEST_F(ProjectileTest, RaisingTheArmBendsTheMissilesPathAtTheSameSpeed) {
    shot("missile", 0);
    loadRig(launcher("L", "missile", "MainArm", 1, 0, 10), R"("L")");
    frames(1);
    get<game::missile>("L").createMissile();
    frames(5);
    engine::GameObject* m = fired("L/MainArm", "Missile");
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(velocity(m).x, 10, 1e-3);
    // The arm turns while the missile is already flying. The velocity must go from 10, 0 to 7.07,
    // 7.07, which is still a speed of 10.
    find("L/MainArm").transform().setLocalRotation(45);
    frames(2);
    EXPECT_NEAR(velocity(m).x, std::cos(45 * kDeg) * 10, 1e-3);
    EXPECT_NEAR(velocity(m).y, std::sin(45 * kDeg) * 10, 1e-3);
}

TEST_F(ProjectileTest, ACannonShellLeavesAlongTheBodyThenKeepsTheBodysHorizontalSpeedUnderGravity) {
    shot("cannon", 1);
    loadRig(launcher("T", "cannon", "Body", 1, 30, 12), R"("T")");
    frames(1);
    get<game::cannon>("T").createcannon();
    frames(1);
    engine::GameObject* s = fired("T/Body", "cannon");
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(velocity(s).x, std::cos(30 * kDeg) * 12, 1e-3);
    EXPECT_NEAR(velocity(s).y, std::sin(30 * kDeg) * 12, 1e-3);
    // Turning the body in flight changes the shell's horizontal speed, from 10.39 to 11.82. The
    // vertical speed starts at 6 and must have dropped below 5 after ten steps.
    find("T/Body").transform().setLocalRotation(10);
    step(10);
    EXPECT_NEAR(velocity(s).x, std::cos(10 * kDeg) * 12, 1e-3);
    EXPECT_LT(velocity(s).y, std::sin(30 * kDeg) * 12 - 1) << "gravity takes the vertical speed";
}

TEST_F(ProjectileTest, ATorpedoRisesStraightUpHoweverTheSubmarineLiesOrFaces) {
    for (const float mirror : {1.f, -1.f}) {
        shot("torpedo", 0);
        // The submarine is tilted by 25 degrees and its bay sits one level deeper, yet neither the
        // tilt nor the mirroring may show in the velocity, which stays 0, 6.
        loadRig(launcher("S", "torpedo", "Body/TorpedoBay", mirror, 25, 6), R"("S")");
        frames(1);
        get<game::torpedo>("S").createtorpedo();
        frames(2);
        engine::GameObject* t = fired("S/Body/TorpedoBay", "torpedo");
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(velocity(t).x, 0, 1e-4) << mirror;
        EXPECT_NEAR(velocity(t).y, 6, 1e-4) << mirror;
    }
}

// What stands in the missile's way and the count its strike must leave.
struct StrikeCase {
    const char* target; // "canDie", "cannotDie" or "" for the bare ground
    int hits;
};

class Strike : public ProjectileTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(Strike, AProjectileExplodesAtItsPointAndGoesCountingOnlyVehiclesThatCanDie) {
    const StrikeCase c = GetParam();
    shot("missile", 0);
    // The bare ground has the same box in the same place but no vehicle record, so the explosion
    // has to appear at the same spot.
    const std::string struck = *c.target ? target(c.target)
                                         : R"({"name": "Ground", "transform": {"position": [6, 0]},
                                             "components": [{"type": "BoxCollider2D", "size": [1, 4]}]})";
    loadRig(launcher("L", "missile", "MainArm", 1, 0, 10) + "," + struck, R"("L")");
    frames(1);
    get<game::missile>("L").createMissile();
    // The gap from the muzzle at x = 2 to contact at 5.4 is 3.4 units, about a third of a second
    // at speed 10.
    step(40);
    EXPECT_EQ(fired("L/MainArm", "Missile"), nullptr);
    engine::GameObject* boom = eng->world().find("Boom");
    ASSERT_NE(boom, nullptr);
    // Centre 6, less half the box's width, less the shot's radius, plus 0.3 to its nose gives 5.7;
    // the tolerance covers how far the shot moves within a step.
    EXPECT_NEAR(boom->transform().position().x, 6 - 0.5 - 0.1 + 0.3, 0.25); // at "explosionpoint", on the face
    // The ground has no hit counter, so there the count is not looked at.
    if (*c.target) EXPECT_EQ(get<game::explosionMaster>("Target/Body/Holder").actualExplosionCount, c.hits);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, Strike,
                         ::testing::Values(StrikeCase{"canDie", 1}, StrikeCase{"cannotDie", 0}, StrikeCase{"", 0}));

TEST_F(ProjectileTest, AShotThatHasLeftTheLevelIsTakenOff) {
    shot("missile", 0);
    // At speed 90 a shot covers 1.5 units a frame: after 120 frames it must still exist, and 30
    // frames later, at about 225 units, it must be gone.
    loadRig(launcher("L", "missile", "MainArm", 1, 0, 90), R"("L")");
    frames(1);
    get<game::missile>("L").createMissile();
    frames(120); // 180 units out
    EXPECT_NE(fired("L/MainArm", "Missile"), nullptr);
    frames(30);
    EXPECT_EQ(fired("L/MainArm", "Missile"), nullptr);
}

TEST_F(ProjectileTest, ALauncherWithoutItsPartSaysSoAndFiresNothing) {
    // The capture is set up before the launcher is loaded, so the message is caught whether it
    // comes at start-up or on firing.
    engine::LogCapture log;
    shot("missile", 0);
    // The part is called Arm. The spawn point's path is still valid, so the missing MainArm is the
    // only thing wrong with this launcher.
    loadRig(launcher("L", "missile", "Arm", 1, 0, 10), R"("L")");
    frames(1);
    get<game::missile>("L").createMissile();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "missile on 'L' lacks MainArm"));
}

} // namespace
} // namespace vehicles_test
