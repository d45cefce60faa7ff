#include "engine/physics/WheelJoint2D.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Box2DConvert.h"

#include <cmath>

namespace engine {

namespace {
b2WheelJoint* wheel(b2Joint* j) { return static_cast<b2WheelJoint*>(j); }

// The spring constants depend on the bodies' masses, so they are set on the made joint. Box2D
// reads a zero stiffness as no spring at all (the wheel slides freely along the axis), so a rigid
// suspension is a translation limit of zero length instead.
void setSpring(b2Joint* j, float frequency, float dampingRatio) {
    float stiffness = 0, damping = 0;
    if (frequency > 0) b2LinearStiffness(stiffness, damping, frequency, dampingRatio, j->GetBodyA(), j->GetBodyB());
    wheel(j)->SetStiffness(stiffness);
    wheel(j)->SetDamping(damping);
    wheel(j)->SetLimits(0, 0);
    wheel(j)->EnableLimit(frequency <= 0);
}
} // namespace

void WheelJoint2D::describe(TypeBuilder<WheelJoint2D>& t) {
    describeJoint(t);
    t.field("suspensionFrequency", &WheelJoint2D::frequency_)
        .field("suspensionDampingRatio", &WheelJoint2D::dampingRatio_)
        .field("suspensionAngle", &WheelJoint2D::suspensionAngle_)
        .field("useMotor", &WheelJoint2D::useMotor_)
        .field("motorSpeed", &WheelJoint2D::motorSpeed_)
        .field("maxMotorTorque", &WheelJoint2D::maxMotorTorque_);
}

b2Joint* WheelJoint2D::create(b2World& world, const JointFrame& f) const {
    b2WheelJointDef def;
    def.bodyA = f.own;
    def.bodyB = f.connected;
    def.localAnchorA = toB2(f.ownAnchor);
    def.localAnchorB = toB2(f.connectedAnchor);
    def.localAxisA = {std::cos(deg2rad(suspensionAngle_)), std::sin(deg2rad(suspensionAngle_))};
    def.collideConnected = f.collideConnected;
    def.enableMotor = useMotor_;
    def.motorSpeed = deg2rad(motorSpeed_);
    def.maxMotorTorque = maxMotorTorque_;
    b2Joint* j = world.CreateJoint(&def);
    setSpring(j, frequency_, dampingRatio_);
    return j;
}

// Box2D's spring is a stiffness; the frequency asked for holds only while it follows the masses.
void WheelJoint2D::massChanged() {
    if (b2Joint* j = joint()) setSpring(j, frequency_, dampingRatio_);
}

void WheelJoint2D::setSuspensionFrequency(float hertz) {
    if (!finite("suspension frequency", {hertz})) return;
    frequency_ = hertz;
    if (b2Joint* j = joint()) setSpring(j, frequency_, dampingRatio_);
}

void WheelJoint2D::setSuspensionDampingRatio(float ratio) {
    if (!finite("suspension damping", {ratio})) return;
    dampingRatio_ = ratio;
    if (b2Joint* j = joint()) setSpring(j, frequency_, dampingRatio_);
}

void WheelJoint2D::setSuspensionAngle(float degrees) {
    if (!finite("suspension angle", {degrees})) return;
    if (degrees == suspensionAngle_) return;
    suspensionAngle_ = degrees;
    remake(); // Box2D fixes the axis when the joint is made
}

void WheelJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (b2Joint* j = joint()) wheel(j)->EnableMotor(on);
}

void WheelJoint2D::setMotorSpeed(float degreesPerSecond) {
    if (!finite("motor speed", {degreesPerSecond})) return;
    motorSpeed_ = degreesPerSecond;
    if (b2Joint* j = joint()) wheel(j)->SetMotorSpeed(deg2rad(degreesPerSecond));
}

void WheelJoint2D::setMaxMotorTorque(float torque) {
    if (!finite("motor torque", {torque})) return;
    maxMotorTorque_ = torque;
    if (b2Joint* j = joint()) wheel(j)->SetMaxMotorTorque(torque);
}

} // namespace engine
