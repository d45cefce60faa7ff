/*
 * Exercises the hinge, slider, distance and wheel joints in a running simulation: a test builds
 * bodies with the fixture's helpers, adds a joint, runs steps of 0.02 s and compares positions and
 * angles with tolerances. Joint angle and translation are those of the connected side relative to
 * the joint's own object. With no connected body the world is that side, so the object itself
 * moves the opposite way. Many tests change a setting between runs of steps, to show that it acts
 * on a live joint.
 */
#include "PhysicsFixture.h"

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class Joints : public PhysicsFixture {
protected:
    /// A 2-unit arm hinged to the world at its left end, at the origin.
    HingeJoint2D& arm() {
        // The box is centred at (1, 0) and 2 wide, so the local anchor (-1, 0) is its left end at
        // the origin. No connected body is set, which ties the joint to the world.
        GameObject& a = dynamicBox("Arm", {1, 0}, {2, 0.2f});
        auto& h = a.addComponent<HingeJoint2D>();
        h.setAnchor({-1, 0});
        return h;
    }
};

TEST_F(Joints, AHingeMotorDrivesToEachLimitAndHoldsThere) {
    HingeJoint2D& h = arm();
    h.setLimits(-30, 60);
    h.setUseLimits(true);
    h.setMaxMotorTorque(500);
    h.setMotorSpeed(90);
    h.setUseMotor(true);
    // At 90 degrees per second the 60 degree limit is about 34 steps away; the rest of the 100 is
    // spent pressing against it.
    steps(100);
    EXPECT_NEAR(h.jointAngle(), 60.f, 0.5f);
    steps(50);
    EXPECT_NEAR(h.jointAngle(), 60.f, 0.5f) << "held at the upper limit";
    // The world end is the connected side: the arm turns the other way round.
    EXPECT_NEAR(h.gameObject().transform().rotation(), -60.f, 0.5f);
    Vec2 tip = h.gameObject().transform().transformPoint({-1, 0});
    EXPECT_NEAR(tip.x, 0.f, 0.01f) << "still pinned at the anchor";
    EXPECT_NEAR(tip.y, 0.f, 0.01f);

    // From 60 to -30 is 90 degrees, about 50 steps. This direction lifts the arm above level, so
    // the motor also works against gravity.
    h.setMotorSpeed(-90);
    EXPECT_FLOAT_EQ(h.maxMotorTorque(), 500.f) << "writing the speed keeps the torque";
    steps(100);
    EXPECT_NEAR(h.jointAngle(), -30.f, 0.5f);
    steps(50);
    EXPECT_NEAR(h.jointAngle(), -30.f, 0.5f);
}

TEST_F(Joints, AHingeWithoutLimitsSwingsFreelyAndLimitsCanBeTurnedOn) {
    HingeJoint2D& h = arm();
    steps(50);
    EXPECT_GT(h.jointAngle(), 45.f) << "the arm falls (turns clockwise)";
    // The arm is already past 45 degrees, outside the new range, so the limit has to bring it back
    // and not just stop it. Its spin is cleared first so that the swing does not carry it further.
    h.setLimits(0, 10);
    h.setUseLimits(true);
    h.gameObject().getComponent<RigidBody2D>()->setAngularVelocity(0);
    steps(100);
    EXPECT_NEAR(h.jointAngle(), 10.f, 2.5f) << "pulled back to the limit (within Box2D's 2 degree slop)";
}

TEST_F(Joints, ASliderStopsAtItsTranslationLimits) {
    GameObject& sled = dynamicBox("Sled", {0, 0});
    sled.getComponent<RigidBody2D>()->setGravityScale(0);
    auto& s = sled.addComponent<SliderJoint2D>();
    s.setAngle(0);
    s.setLimits(-1, 2);
    s.setUseLimits(true);
    s.setMaxMotorForce(100);
    s.setMotorSpeed(3);
    s.setUseMotor(true);
    // Two units at speed 3 take about 34 steps. The way back from 2 to -1 is 3 units, about 50
    // steps, so 100 steps are enough for both.
    steps(100);
    EXPECT_NEAR(s.jointTranslation(), 2.f, 0.01f);
    EXPECT_NEAR(at(sled).x, -2.f, 0.01f) << "the world end moves +2 relative to the sled";
    EXPECT_NEAR(at(sled).y, 0.f, 1e-3f) << "no motion off the axis";
    s.setMotorSpeed(-3);
    steps(100);
    EXPECT_NEAR(s.jointTranslation(), -1.f, 0.01f);
    EXPECT_NEAR(at(sled).x, 1.f, 0.01f);
    EXPECT_NEAR(sled.transform().rotation(), 0.f, 0.01f) << "a slider does not turn";
}

TEST_F(Joints, ASliderAxisCanBeTurnedAtRunTime) {
    GameObject& sled = dynamicBox("Sled", {0, 0});
    auto& s = sled.addComponent<SliderJoint2D>();
    s.setAngle(90); // vertical: gravity slides it
    s.setLimits(-10, 10);
    s.setUseLimits(true);
    steps(25);
    EXPECT_NEAR(at(sled).x, 0.f, 1e-3f);
    EXPECT_LT(at(sled).y, -0.5f);
    // The sled is still falling when the axis turns, so holding y within 0.01 shows that the new
    // axis also stops motion already under way.
    s.setAngle(0); // horizontal: gravity is held by the axis
    float y = at(sled).y;
    steps(25);
    EXPECT_NEAR(at(sled).y, y, 0.01f);
}

TEST_F(Joints, ARopeWindsShorterAndLongerAndHoldsItsLength) {
    GameObject& weight = ball("Weight", {0, -3}, 0.2f);
    auto& rope = weight.addComponent<DistanceJoint2D>();
    rope.setAutoConfigureConnectedAnchor(false);
    rope.setConnectedAnchor({0, 0}); // a hook in the world at the origin
    rope.setDistance(3);
    rope.setMaxDistanceOnly(true);
    steps(50);
    EXPECT_NEAR(Vec2::distance(at(weight), {0, 0}), 3.f, 0.02f);
    // Winding in, a little every step as the winch does.
    for (int i = 0; i < 50; ++i) {
        // 50 turns of 0.02 wind in 1 unit, from 3 to 2. The later loop pays out 100 x 0.02 = 2
        // units, so the weight must end up hanging at 4.
        rope.setDistance(rope.distance() - 0.02f);
        steps(1);
    }
    steps(25);
    EXPECT_NEAR(Vec2::distance(at(weight), {0, 0}), 2.f, 0.02f);
    for (int i = 0; i < 100; ++i) {
        rope.setDistance(rope.distance() + 0.02f);
        steps(1);
    }
    steps(100);
    EXPECT_NEAR(Vec2::distance(at(weight), {0, 0}), 4.f, 0.02f);
    EXPECT_NEAR(at(weight).x, 0.f, 0.02f);
}

TEST_F(Joints, ARopeGoesSlackButAStiffDistanceJointDoesNot) {
    struct Case {
        bool rope;
        float expectDistanceAfterToss;
    } cases[] = {{true, 1.5f}, {false, 3.f}};
    // At speed 10, 7 steps cover about 1.4 units less what gravity takes, so the rope case ends
    // near the expected 1.5. With the 0.6 tolerance the accepted ranges are 0.9 to 2.1 and 2.4 to
    // 3.6; they do not overlap, so one behaviour cannot pass for the other.
    for (const Case& c : cases) {
        GameObject& weight = ball("Weight", {0, -3}, 0.2f);
        auto& j = weight.addComponent<DistanceJoint2D>();
        j.setAutoConfigureConnectedAnchor(false);
        j.setConnectedAnchor({0, 0});
        j.setDistance(3);
        j.setMaxDistanceOnly(c.rope);
        steps(10);
        weight.getComponent<RigidBody2D>()->setVelocity({0, 10}); // tossed up towards the hook
        steps(7);
        EXPECT_LT(std::fabs(Vec2::distance(at(weight), {0, 0}) - c.expectDistanceAfterToss), 0.6f) << c.rope;
        // The next case puts its ball at the same spot, so this one must be out of the way.
        weight.setActive(false);
    }
}

TEST_F(Joints, WheelMotorsDriveAVehicleAlongTheGround) {
    ground({0, -0.5f}, {200, 1});
    GameObject& chassis = dynamicBox("Chassis", {0, 1.2f}, {3, 0.5f});
    std::vector<WheelJoint2D*> wheels;
    for (float x : {-1.f, 1.f}) {
        GameObject& wheel = ball("Wheel", {x, 0.5f}, 0.5f);
        auto& j = chassis.addComponent<WheelJoint2D>();
        j.setConnectedBody(wheel.getComponent<RigidBody2D>());
        // Chassis height 1.2 minus 0.7 is 0.5, the wheel's centre, and the wheel's radius of 0.5
        // rests it on the ground's top at y = 0.
        j.setAnchor({x, -0.7f});
        j.setMaxMotorTorque(50);
        j.setMotorSpeed(-360); // the wheels turn clockwise relative to the chassis: forwards (right)
        j.setUseMotor(true);
        wheels.push_back(&j);
    }
    ASSERT_EQ(chassis.getComponents<Joint2D>().size(), 2u);
    // One turn per second on a wheel of radius 0.5 is about 3.1 units per second, so 3 s could
    // cover some 9 units; asking for 5 leaves room for speeding up.
    steps(150);
    EXPECT_GT(at(chassis).x, 5.f);
    EXPECT_GT(at(chassis).y, 0.9f) << "riding on its suspension above the wheels";
    for (auto* w : wheels) EXPECT_NEAR(w->connectedBody()->angularVelocity(), -360.f, 30.f);
    for (auto* w : wheels) w->setMotorSpeed(360);
    float x = at(chassis).x;
    steps(200);
    EXPECT_LT(at(chassis).x, x - 5.f);
}

TEST_F(Joints, AWheelWithoutSuspensionFrequencyStaysOnItsAnchor) {
    // A rotor on a wheel joint with a rigid mount: the frame hangs under gravity, the rotor keeps
    // its place on it and spins with the motor.
    GameObject& frame = dynamicBox("Frame", {0, 5}, {2, 0.5f});
    // Only the rotor is pulled by gravity, so its weight loads the mount.
    frame.getComponent<RigidBody2D>()->setGravityScale(0);
    GameObject& rotor = ball("Rotor", {1, 5}, 0.2f);
    auto& j = frame.addComponent<WheelJoint2D>();
    j.setConnectedBody(rotor.getComponent<RigidBody2D>());
    j.setAnchor({1, 0});
    j.setSuspensionFrequency(0);
    j.setMaxMotorTorque(5);
    j.setMotorSpeed(720);
    j.setUseMotor(true);
    frame.getComponent<RigidBody2D>()->setVelocity({0, 3});
    steps(50);
    Vec2 mount = frame.transform().transformPoint({1, 0});
    EXPECT_LT(Vec2::distance(at(rotor), mount), 0.02f) << "the rotor rides along, not sliding down the axis";
    // The motor sets the speed between the two bodies, and its reaction may turn the frame, so the
    // frame's own spin is subtracted.
    const float spin = rotor.getComponent<RigidBody2D>()->angularVelocity() - frame.getComponent<RigidBody2D>()->angularVelocity();
    EXPECT_NEAR(spin, 720.f, 20.f);
    j.setSuspensionFrequency(1);
    steps(50);
    EXPECT_GT(Vec2::distance(at(rotor), frame.transform().transformPoint({1, 0})), 0.05f) << "a spring again: it sags";
}

TEST_F(Joints, RemovingAJointLetsTheBodyGo) {
    HingeJoint2D& h = arm();
    steps(10);
    GameObject& a = h.gameObject();
    for (Joint2D* j : a.getComponents<Joint2D>()) world().destroy(j);
    steps(50);
    // While hinged, the arm's centre stays 1 unit from the origin and cannot get below about -1;
    // -3 is reachable only in free fall.
    EXPECT_LT(at(a).y, -3.f);
    EXPECT_TRUE(a.getComponents<Joint2D>().empty());
}

TEST_F(Joints, AJointAddedAtRunTimeHooksTwoBodies) {
    GameObject& crane = dynamicBox("Crane", {0, 5});
    crane.getComponent<RigidBody2D>()->setBodyType(BodyType2D::Kinematic);
    GameObject& load = dynamicBox("Load", {0, 3});
    // The load drops a little before it is hooked, so the connected anchor below is worked out
    // from its current position: the world point 1 below the crane, in the load's own space.
    steps(5);
    auto& hook = crane.addComponent<HingeJoint2D>();
    hook.setAutoConfigureConnectedAnchor(false);
    hook.setAnchor({0, -1});
    hook.setConnectedAnchor(load.transform().inverseTransformPoint(at(crane) + Vec2{0, -1}));
    hook.setConnectedBody(load.getComponent<RigidBody2D>());
    hook.setEnableCollision(true);
    crane.getComponent<RigidBody2D>()->setVelocity({1, 0});
    steps(100);
    EXPECT_NEAR(at(crane).x, 2.f, 0.05f);
    Vec2 hookPoint = crane.transform().transformPoint({0, -1});
    EXPECT_LT(Vec2::distance(hookPoint, load.transform().transformPoint(hook.connectedAnchor())), 0.05f)
        << "the load hangs from the hook";
    EXPECT_EQ(hook.connectedBody(), load.getComponent<RigidBody2D>());
}

TEST_F(Joints, AutoConfiguredConnectedAnchorMeetsTheAnchor) {
    GameObject& a = dynamicBox("A", {0, 0});
    GameObject& b = dynamicBox("B", {3, 1});
    // The turn makes a missing inverse rotation show: the world point (1.5, 0.5) is (-1.5, -0.5)
    // from B, which is (-0.5, 1.5) in B's local space.
    b.transform().setRotation(90);
    auto& h = a.addComponent<HingeJoint2D>();
    h.setAnchor({1.5f, 0.5f});
    h.setConnectedBody(b.getComponent<RigidBody2D>());
    EXPECT_TRUE(h.inSimulation());
    Vec2 world = b.transform().transformPoint(h.connectedAnchor());
    EXPECT_NEAR(world.x, 1.5f, 1e-4f);
    EXPECT_NEAR(world.y, 0.5f, 1e-4f);
}

TEST_F(Joints, AJointWhoseConnectedBodyIsDestroyedStaysOff) {
    GameObject& a = dynamicBox("A", {0, 0});
    a.getComponent<RigidBody2D>()->setGravityScale(0);
    GameObject& b = dynamicBox("B", {2, 0});
    b.getComponent<RigidBody2D>()->setGravityScale(0);
    auto& h = a.addComponent<HingeJoint2D>();
    h.setConnectedBody(b.getComponent<RigidBody2D>());
    steps(5);
    world().destroy(&b);
    steps(5);
    EXPECT_FALSE(h.inSimulation());
    EXPECT_EQ(h.connectedBody(), nullptr);
    // With gravity off on this body, free motion is exact: speed 1 for 50 steps of 0.02 s is 1
    // unit.
    a.getComponent<RigidBody2D>()->setVelocity({0, 1});
    steps(50);
    EXPECT_NEAR(at(a).x, 0.f, 1e-3f) << "moves freely: not pinned to the world instead";
    EXPECT_NEAR(at(a).y, 1.f, 1e-3f);
}

TEST_F(Joints, AJointWaitsWhileAConnectedBodyIsInactive) {
    GameObject& a = dynamicBox("A", {0, 0});
    a.getComponent<RigidBody2D>()->setBodyType(BodyType2D::Static);
    GameObject& b = dynamicBox("B", {0, -2});
    b.setActive(false);
    auto& d = a.addComponent<DistanceJoint2D>();
    d.setConnectedBody(b.getComponent<RigidBody2D>());
    d.setAutoConfigureConnectedAnchor(false);
    d.setDistance(2);
    EXPECT_FALSE(d.inSimulation());
    // Activating the body brings the joint in at once, with no step in between. The 50 steps then
    // show that it carries the load, as B would otherwise fall.
    b.setActive(true);
    EXPECT_TRUE(d.inSimulation());
    steps(50);
    EXPECT_NEAR(at(b).y, -2.f, 0.02f);
}

TEST_F(Joints, AJointWithoutABodyOnItsObjectSaysSo) {
    LogCapture log;
    GameObject& o = object("Loose", {0, 0});
    o.addComponent<HingeJoint2D>();
    steps(3);
    // Exactly one message after three steps: the complaint is not repeated on each step.
    EXPECT_EQ(log.count("HingeJoint2D on 'Loose' needs a RigidBody2D"), 1);
}

TEST_F(Joints, LimitsAreNotMirroredButAnchorsFollowTheScale) {
    GameObject& a = dynamicBox("Arm", {0, 0}, {2, 0.2f});
    a.transform().setLocalScale({-2, 1, 1});
    auto& h = a.addComponent<HingeJoint2D>();
    h.setAnchor({-0.5f, 0}); // mirrored and doubled: the world point (1, 0)
    h.setLimits(0, 20);
    h.setUseLimits(true);
    Vec2 pin = h.connectedAnchor();
    EXPECT_NEAR(pin.x, 1.f, 1e-4f);
    EXPECT_NEAR(pin.y, 0.f, 1e-4f);
    // If the negative scale flipped the limits to -20 and 0, the arm would come to rest at -20 and
    // not at 0.
    steps(100);
    EXPECT_GE(h.jointAngle(), -0.5f);
    EXPECT_LE(h.jointAngle(), 20.5f);
    EXPECT_NEAR(h.jointAngle(), 0.f, 0.5f) << "the arm hangs left of the pin; falling turns it anticlockwise: into the lower limit";
}

} // namespace
