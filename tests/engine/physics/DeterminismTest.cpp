/*
 * Runs one generated scene in a fresh engine for a given number of 0.02 s frames and folds the
 * final pose of each rigid body into a single hash. Two runs of equal length must give the same
 * hash, and a run one frame shorter a different one. The physics types and the PhysicsSystem have
 * to be in place before the scene is loaded.
 */
#include "support/TestEngine.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody2D.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

using namespace engine;

namespace {

// A pile of mixed shapes tumbling down a slope onto a seesaw, a pendulum and a driven cart.
std::string scene() {
    std::ostringstream s;
    s << R"({"objects": [
      {"name": "Slope", "components": [{"type": "EdgeCollider2D", "points": [[-15, 8], [-5, 2], [0, 0], [15, 0], [15, 6]]}]},
      {"name": "Pivot", "transform": {"position": [6, 1]}, "components": [{"type": "RigidBody2D", "bodyType": "static"}]},
      {"name": "Seesaw", "transform": {"position": [6, 1.2]}, "components": [
        {"type": "RigidBody2D"}, {"type": "BoxCollider2D", "size": [5, 0.2]},
        {"type": "HingeJoint2D", "connectedBody": "Pivot"}]},
      {"name": "Pendulum", "transform": {"position": [2, 5]}, "components": [
        {"type": "RigidBody2D"}, {"type": "CircleCollider2D", "radius": 0.3},
        {"type": "DistanceJoint2D", "anchor": [0, 0], "distance": 2, "autoConfigureConnectedAnchor": false,
         "connectedAnchor": [0, 7]}]},
      {"name": "Cart", "transform": {"position": [10, 1]}, "components": [
        {"type": "RigidBody2D"}, {"type": "BoxCollider2D", "size": [2, 0.4]},
        {"type": "WheelJoint2D", "connectedBody": "Wheel", "anchor": [0.8, -0.5], "useMotor": true, "motorSpeed": 90}]},
      {"name": "Wheel", "transform": {"position": [10.8, 0.5]}, "components": [
        {"type": "RigidBody2D"}, {"type": "CircleCollider2D", "radius": 0.45}]})";
    // Each entry brings its own leading comma, as it follows the Wheel object. The grid has 8
    // columns and 5 rows: i = 9 is a box at (-11.9, 10.2), turned by 63 degrees.
    for (int i = 0; i < 40; ++i) {
        float x = -13.f + (i % 8) * 1.1f, y = 9.f + (i / 8) * 1.2f;
        s << R"(, {"name": "P)" << i << R"(", "transform": {"position": [)" << x << ", " << y << R"(], "rotation": )" << i * 7
          << R"(}, "components": [{"type": "RigidBody2D"}, )";
        switch (i % 3) {
        case 0: s << R"({"type": "BoxCollider2D", "size": [0.7, 0.5]})"; break;
        case 1: s << R"({"type": "CircleCollider2D", "radius": 0.35})"; break;
        default: s << R"({"type": "PolygonCollider2D", "paths": [[[-0.4, -0.3], [0.4, -0.3], [0.5, 0.1], [0, 0.4], [-0.5, 0.1]]]})";
        }
        s << "]}";
    }
    s << "]}";
    return s.str();
}

uint64_t runAndHash(int steps) {
    registerPhysicsTypes();
    testing_support::TestEngine eng("determinism");
    eng.start();
    eng->addSubsystem(std::make_unique<PhysicsSystem>());
    eng.write("scenes/pile.json", scene());
    std::string error;
    // ASSERT_TRUE needs a void function, so a failed load is recorded here and the run carries on.
    EXPECT_TRUE(eng->scenes().loadNow("pile", &error)) << error;
    eng.frames(steps, 0.02f);
    uint64_t h = 1469598103934665603ull;
    // The hash depends on order, so the bodies must also be found in the same order in both runs.
    for (RigidBody2D* rb : eng->world().findObjectsOfType<RigidBody2D>()) {
        Vec2 p = rb->position();
        float values[3] = {p.x, p.y, rb->rotation()};
        for (float f : values) {
            uint32_t bits;
            // Hashes the exact bits, with no tolerance: a difference in a float's last bit counts.
            std::memcpy(&bits, &f, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        }
    }
    return h;
}

TEST(Determinism, TheSameSceneRunsTheSameTwice) {
    uint64_t first = runAndHash(300);
    EXPECT_EQ(runAndHash(300), first);
    // Without this check, a scene with no bodies would pass, as the hash would stay at its start
    // value.
    EXPECT_NE(runAndHash(299), first) << "the hash does see the motion";
}

} // namespace
