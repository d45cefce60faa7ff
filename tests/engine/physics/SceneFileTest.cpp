/*
 * Checks how physics components get from scene JSON into the running simulation. A test writes a
 * scene into the engine's files, loads it by name, then looks objects up by path and compares
 * bodies, colliders and joints with the JSON, in some cases stepping the world to see the settings
 * act. Scenes with unusable values must fail to load with a message naming the object and the
 * field or value. Extreme values set from code instead must leave the simulation running and log
 * an error. The last test copies a loaded vehicle and checks that its joints refer to the copy's
 * own bodies.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

#include <cmath>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class SceneFiles : public PhysicsFixture {
protected:
    // The scene is loaded by its bare name, without folder or extension. ASSERT_TRUE returns from
    // this helper alone, so the calling test carries on after a failed load.
    void load(const std::string& json) {
        eng.write("scenes/level.json", json);
        std::string error;
        ASSERT_TRUE(eng->scenes().loadNow("level", &error)) << error;
    }
};

// Joints name their connected body by path from the root, such as "Vehicle/Front", and may refer
// to an object that comes later in the file, so references can be resolved only once the objects
// exist. The vehicle's x scale of -1 mirrors its children: Front at local x = 1.2 ends up at world
// x = -1.2. Names, numbers and component order here are relied on by the tests that load this
// level.
const char* kLevel = R"({"objects": [
  {"name": "Ground", "components": [
     {"type": "EdgeCollider2D", "points": [[-20, 0], [0, -1], [20, 0]], "friction": 0.8}]},
  {"name": "Wall", "transform": {"position": [6, 2]}, "components": [
     {"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [1, 3], [0, 3]]], "bounciness": 0.5}]},
  {"name": "Zone", "layer": 4, "transform": {"position": [-6, 1]}, "components": [
     {"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}]},
  {"name": "Vehicle", "transform": {"position": [0, 2], "scale": [-1, 1]}, "children": [
     {"name": "Body", "components": [
        {"type": "RigidBody2D", "mass": 3, "constraints": ["freezeRotation"], "collisionDetectionMode": "continuous"},
        {"type": "BoxCollider2D", "size": [3, 0.6]},
        {"type": "WheelJoint2D", "connectedBody": "Vehicle/Front", "anchor": [1.2, -0.6], "useMotor": true,
         "motorSpeed": 180, "maxMotorTorque": 30, "suspensionFrequency": 4},
        {"type": "WheelJoint2D", "connectedBody": "Vehicle/Back", "anchor": [-1.2, -0.6]}],
      "children": [{"name": "Cab", "transform": {"position": [0.5, 0.6]}, "components": [
        {"type": "CapsuleCollider2D", "size": [0.8, 0.6], "direction": "horizontal"}]}]},
     {"name": "Front", "transform": {"position": [1.2, -0.6]}, "components": [
        {"type": "RigidBody2D"}, {"type": "CircleCollider2D", "radius": 0.4}]},
     {"name": "Back", "transform": {"position": [-1.2, -0.6]}, "components": [
        {"type": "RigidBody2D"}, {"type": "CircleCollider2D", "radius": 0.4}]}]},
  {"name": "Crane", "transform": {"position": [10, 8]}, "components": [
     {"type": "RigidBody2D", "bodyType": "static"},
     {"type": "SliderJoint2D", "connectedBody": "Hook", "angle": 90, "useLimits": true,
      "lowerTranslation": -4, "upperTranslation": -1}]},
  {"name": "Hook", "transform": {"position": [10, 6]}, "components": [
     {"type": "RigidBody2D", "gravityScale": 0.5}, {"type": "BoxCollider2D"},
     {"type": "DistanceJoint2D", "connectedBody": "Bucket", "distance": 2, "maxDistanceOnly": true,
      "autoConfigureConnectedAnchor": false}]},
  {"name": "Bucket", "transform": {"position": [10, 4]}, "components": [
     {"type": "RigidBody2D"}, {"type": "CircleCollider2D"},
     {"type": "HingeJoint2D", "anchor": [0, 1], "useLimits": true, "lowerAngle": -10, "upperAngle": 10}]}
]})";

TEST_F(SceneFiles, BodiesCollidersAndJointsLoadWithTheirSettings) {
    load(kLevel);
    GameObject* body = world().find("Vehicle/Body");
    ASSERT_TRUE(body);
    auto* rb = body->getComponent<RigidBody2D>();
    ASSERT_TRUE(rb && rb->inSimulation());
    EXPECT_FLOAT_EQ(rb->mass(), 3.f);
    EXPECT_EQ(rb->constraints(), BodyConstraints2D::FreezeRotation);
    EXPECT_STREQ(rb->collisionDetectionModeName(), "Continuous");

    // Components come back in file order, so index 0 is the motorised front wheel and index 1 the
    // back wheel, whose entry leaves out the motor fields and so shows the default of no motor.
    auto wheels = body->getComponents<WheelJoint2D>();
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0]->connectedBody(), world().find("Vehicle/Front")->getComponent<RigidBody2D>());
    EXPECT_EQ(wheels[1]->connectedBody()->gameObject().name(), "Back");
    EXPECT_TRUE(wheels[0]->inSimulation() && wheels[1]->inSimulation());
    EXPECT_FLOAT_EQ(wheels[0]->motorSpeed(), 180.f);
    EXPECT_FLOAT_EQ(wheels[0]->suspensionFrequency(), 4.f);
    EXPECT_TRUE(wheels[0]->useMotor());
    EXPECT_FALSE(wheels[1]->useMotor());

    auto* cab = world().find("Vehicle/Body/Cab")->getComponent<CapsuleCollider2D>();
    EXPECT_EQ(cab->direction(), CapsuleDirection2D::Horizontal);
    // Cab has no rigid body of its own, so its collider belongs to the body of its parent.
    EXPECT_EQ(cab->attachedRigidbody(), rb);
    EXPECT_FLOAT_EQ(world().find("Ground")->getComponent<EdgeCollider2D>()->friction(), 0.8f);
    EXPECT_EQ(world().find("Wall")->getComponent<PolygonCollider2D>()->pathCount(), 1u);
    EXPECT_TRUE(world().find("Zone")->getComponent<BoxCollider2D>()->isTrigger());
    EXPECT_EQ(world().find("Crane")->getComponent<RigidBody2D>()->bodyType(), BodyType2D::Static);
    auto* rope = world().find("Hook")->getComponent<DistanceJoint2D>();
    EXPECT_TRUE(rope->maxDistanceOnly());
    EXPECT_EQ(rope->connectedBody()->gameObject().name(), "Bucket");
    EXPECT_FALSE(world().find("Bucket")->getComponent<HingeJoint2D>()->connectedBody()) << "hinged to the world";

    // The mirrored vehicle: the front wheel is on the left.
    EXPECT_NEAR(at(*world().find("Vehicle/Front")).x, -1.2f, 1e-4f);
    steps(100);
    EXPECT_NEAR(world().find("Vehicle/Body")->transform().rotation(), 0.f, 1e-3f) << "frozen rotation";
    // The slider's axis is at 90 degrees, so gravity pulls the hook along it towards the negative
    // end, where the limit of -4 stops it.
    auto* slider = world().find("Crane")->getComponent<SliderJoint2D>();
    EXPECT_NEAR(slider->jointTranslation(), -4.f, 0.05f) << "the hook slid down to its lower limit";
    // Zone is centred at (-6, 1) and 2 high, so its top is at y = 2, while the ground's edge at x
    // = -6 lies at -0.7. The ray coming down from y = 10 meets the trigger first, which also shows
    // that queries report triggers by default.
    auto hit = Physics2D::raycast({-6, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Zone");
}

TEST_F(SceneFiles, ABadFieldNamesTheFileObjectAndField) {
    eng.write("scenes/bad.json", R"({"objects": [{"name": "Crate", "components": [
        {"type": "RigidBody2D", "bodyType": "flying"}]}]})");
    std::string error;
    EXPECT_FALSE(eng->scenes().loadNow("bad", &error));
    EXPECT_NE(error.find("Crate"), std::string::npos) << error;
    EXPECT_NE(error.find("bodyType"), std::string::npos) << error;
    // An unknown enum value is answered with the list of accepted ones.
    EXPECT_NE(error.find("dynamic, kinematic, static"), std::string::npos) << error;
    eng.write("scenes/bad2.json", R"({"objects": [{"name": "Crate", "components": [
        {"type": "RigidBody2D", "constraints": ["freezeEverything"]}]}]})");
    EXPECT_FALSE(eng->scenes().loadNow("bad2", &error));
    // The same string receives the second message; the first scene has no "freezeEverything", so a
    // leftover message could not satisfy this check.
    EXPECT_NE(error.find("freezeEverything"), std::string::npos) << error;
}

// Numbers Box2D cannot use (it asserts and the game aborts) are refused where the file is read.
TEST_F(SceneFiles, NumbersBox2DCannotUseAreRefusedWithTheField) {
    // Each expected text is matched as a part of the message, so rows that stop at "is outside"
    // leave the limits open. 1e-45 is reported as 1.4013e-45 because that is the nearest float,
    // the smallest one above zero. 3.5e38 is above the largest float, about 3.4e38, so it is
    // refused as a number before any range applies.
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"objects":[{"name":"B","components":[{"type":"RigidBody2D"},{"type":"BoxCollider2D","offset":[0,10000]}]}]})",
         "B: BoxCollider2D.offset: 10000 is outside -2000 .. 2000"},
        {R"({"objects":[{"name":"B","components":[{"type":"RigidBody2D","mass":1e-45},{"type":"BoxCollider2D"}]}]})",
         "B: RigidBody2D.mass: 1.4013e-45 is outside 0.0001 .. 1e+06"},
        {R"({"objects":[{"name":"B","components":[{"type":"RigidBody2D","mass":-1},{"type":"BoxCollider2D"}]}]})",
         "B: RigidBody2D.mass: -1 is outside"},
        {R"({"objects":[{"name":"B","components":[{"type":"RigidBody2D","mass":3.5e38},{"type":"BoxCollider2D"}]}]})",
         "B: RigidBody2D.mass: the number 3.5e+38 does not fit a float"},
        {R"({"objects":[{"name":"B","components":[{"type":"CircleCollider2D","radius":1e30}]}]})",
         "B: CircleCollider2D.radius: 1e+30 is outside"},
        {R"({"objects":[{"name":"B","components":[{"type":"PolygonCollider2D","paths":[[[0,0],[1,0],[0,3000]]]}]}]})",
         "B: PolygonCollider2D.paths: 3000 is outside"},
    };
    for (const auto& c : cases) {
        eng.write("scenes/bad.json", c.json);
        std::string error;
        EXPECT_FALSE(eng->scenes().loadNow("bad", &error)) << c.json;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// The same numbers set from code: nothing aborts or turns to NaN; the body goes on without what it
// cannot have (turning, for shapes far out for their size; the shape, for one beyond reach).
TEST_F(SceneFiles, ShapesBox2DCannotUseSetFromCodeAreLeftOutOrKeptFromTurning) {
    GameObject& box = dynamicBox("Far", {0, 5});
    // The capture has to exist before the edits and steps that log the errors checked below.
    LogCapture log;
    box.getComponent<BoxCollider2D>()->setOffset({0, 10000});
    box.getComponent<RigidBody2D>()->setMass(1e-45f);
    // Unlike 3.5e38 in the file test, 3e38 still fits a float, so it reaches the setter as a
    // finite number. The mass read back below is 1e6, the same upper limit that the loader
    // reports.
    box.getComponent<RigidBody2D>()->setMass(3e38f);
    steps(3);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Far"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "does not rotate"));
    EXPECT_FLOAT_EQ(box.getComponent<RigidBody2D>()->mass(), 1e6f);

    GameObject& huge = dynamicBox("Huge", {4, 5});
    huge.getComponent<BoxCollider2D>()->setSize({1e30f, 1e30f});
    // The floor's shape is pushed out of reach as well, so the error is expected for a static
    // collider as much as for a dynamic one.
    ground().getComponent<BoxCollider2D>()->setOffset({0, -3e37f});
    steps(3);
    EXPECT_TRUE(std::isfinite(at(huge).y));
    EXPECT_TRUE(log.contains(LogLevel::Error, "BoxCollider2D on 'Huge': a shape lies farther than 100000 m from its body"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "BoxCollider2D on 'Ground': a shape lies farther than"));
}

TEST_F(SceneFiles, ACopiedVehicleHasItsOwnBodiesAndJoints) {
    load(kLevel);
    GameObject* original = world().find("Vehicle");
    // Vehicle itself has no rigid body; the simulated bodies are its children, so they are looked
    // up through the copy and not through the world, where the same paths also exist in the
    // original.
    GameObject* copy = world().instantiateAt(*original, {-10, 3, 0}, 0);
    ASSERT_TRUE(copy);
    GameObject* body = copy->find("Body");
    auto wheels = body->getComponents<WheelJoint2D>();
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0]->connectedBody(), copy->find("Front")->getComponent<RigidBody2D>()) << "points at the copy's wheel";
    EXPECT_TRUE(wheels[0]->inSimulation());
    EXPECT_TRUE(body->getComponent<RigidBody2D>()->inSimulation());
    steps(50);
    // Both vehicles have a driven wheel and may roll a little, so a whole metre is allowed. They
    // start 10 m apart, which still tells the copy from the original.
    EXPECT_NEAR(at(*body).x, -10.f, 1.f);
    EXPECT_NEAR(at(*world().find("Vehicle/Body")).x, 0.f, 1.f);
}

} // namespace
