/*
 * Keeps a hinge's settings in degrees and passes them to a Box2D revolute joint, converting to
 * radians on the way. create() builds the joint from the stored fields, while the setters store
 * first and then change a live joint in place, so it need not be made again. With no joint in the
 * simulation, the stored values wait for the next create().
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Box2DConvert.h"

#include <algorithm>

namespace engine {

namespace {
// The cast is unchecked: it holds because create() makes a revolute joint, and callers test for
// null first.
b2RevoluteJoint* revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
} // namespace

void HingeJoint2D::describe(TypeBuilder<HingeJoint2D>& t) {
    describeJoint(t);
    t.field("useLimits", &HingeJoint2D::useLimits_)
        .field("lowerAngle", &HingeJoint2D::lowerAngle_)
        .field("upperAngle", &HingeJoint2D::upperAngle_)
        .field("useMotor", &HingeJoint2D::useMotor_)
        .field("motorSpeed", &HingeJoint2D::motorSpeed_)
        .field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_);
}

b2Joint* HingeJoint2D::create(b2World& world, const JointFrame& f) const {
    b2RevoluteJointDef def;
    def.bodyA = f.own;
    def.bodyB = f.connected;
    def.localAnchorA = toB2(f.ownAnchor);
    def.localAnchorB = toB2(f.connectedAnchor);
    def.referenceAngle = f.referenceAngle;
    def.collideConnected = f.collideConnected;
    def.enableLimit = useLimits_;
    // Box2D needs lower <= upper, so a swapped pair is ordered here: 90 and -30 give -30..90
    // degrees, while the fields keep the order given.
    def.lowerAngle = deg2rad(std::min(lowerAngle_, upperAngle_));
    def.upperAngle = deg2rad(std::max(lowerAngle_, upperAngle_));
    def.enableMotor = useMotor_;
    def.motorSpeed = deg2rad(motorSpeed_);
    def.maxMotorTorque = maxMotorTorque_;
    return world.CreateJoint(&def);
}

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    if (b2Joint* j = joint()) revolute(j)->EnableLimit(on);
}

void HingeJoint2D::setLimits(float lowerDegrees, float upperDegrees) {
    // One value that is not finite refuses the pair, so both old limits stay.
    if (!finite("limits", {lowerDegrees, upperDegrees})) return;
    lowerAngle_ = lowerDegrees;
    upperAngle_ = upperDegrees;
    if (b2Joint* j = joint())
        revolute(j)->SetLimits(deg2rad(std::min(lowerDegrees, upperDegrees)), deg2rad(std::max(lowerDegrees, upperDegrees)));
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (b2Joint* j = joint()) revolute(j)->EnableMotor(on);
}

void HingeJoint2D::setMotorSpeed(float degreesPerSecond) {
    if (!finite("motor speed", {degreesPerSecond})) return;
    motorSpeed_ = degreesPerSecond;
    if (b2Joint* j = joint()) revolute(j)->SetMotorSpeed(deg2rad(degreesPerSecond));
}

void HingeJoint2D::setMaxMotorTorque(float torque) {
    if (!finite("motor torque", {torque})) return;
    maxMotorTorque_ = torque;
    if (b2Joint* j = joint()) revolute(j)->SetMaxMotorTorque(torque);
}

float HingeJoint2D::jointAngle() const {
    b2Joint* j = joint();
    return j ? rad2deg(revolute(j)->GetJointAngle()) : 0.f;
}

} // namespace engine
