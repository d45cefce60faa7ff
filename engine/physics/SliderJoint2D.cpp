/*
 * Wraps a Box2D prismatic joint. The fields hold the settings whether or not a joint exists, and
 * create() copies them into a new one. Limit and motor setters store the value and pass it to the
 * live joint, if there is one; a new angle needs the joint made again. Float arguments that are
 * not finite leave everything as it was.
 */
#include "engine/physics/SliderJoint2D.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Box2DConvert.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The cast is unchecked; it holds because create() makes nothing but prismatic joints.
b2PrismaticJoint* prismatic(b2Joint* j) { return static_cast<b2PrismaticJoint*>(j); }
} // namespace

void SliderJoint2D::describe(TypeBuilder<SliderJoint2D>& t) {
    describeJoint(t);
    t.field("angle", &SliderJoint2D::angle_)
        .field("useLimits", &SliderJoint2D::useLimits_)
        .field("lowerTranslation", &SliderJoint2D::lowerTranslation_)
        .field("upperTranslation", &SliderJoint2D::upperTranslation_)
        .field("useMotor", &SliderJoint2D::useMotor_)
        .field("motorSpeed", &SliderJoint2D::motorSpeed_)
        .field("maxMotorForce", &SliderJoint2D::maxMotorForce_);
}

b2Joint* SliderJoint2D::create(b2World& world, const JointFrame& f) const {
    b2PrismaticJointDef def;
    def.bodyA = f.own;
    def.bodyB = f.connected;
    def.localAnchorA = toB2(f.ownAnchor);
    def.localAnchorB = toB2(f.connectedAnchor);
    // A unit vector in the own body's frame: 0 degrees gives (1, 0), 90 gives (0, 1) up to
    // rounding.
    def.localAxisA = {std::cos(deg2rad(angle_)), std::sin(deg2rad(angle_))};
    def.referenceAngle = f.referenceAngle;
    def.collideConnected = f.collideConnected;
    def.enableLimit = useLimits_;
    // Box2D requires lower <= upper, so the pair is sorted on the way in: 3 and -1 become -1 .. 3.
    // The fields keep the order they were given in.
    def.lowerTranslation = std::min(lowerTranslation_, upperTranslation_);
    def.upperTranslation = std::max(lowerTranslation_, upperTranslation_);
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_;
    def.maxMotorForce = maxMotorForce_;
    return world.CreateJoint(&def);
}

void SliderJoint2D::setAngle(float degrees) {
    if (!finite("angle", {degrees})) return;
    // The same angle again must not cost a remake of the joint.
    if (degrees == angle_) return;
    angle_ = degrees;
    remake(); // Box2D fixes the axis when the joint is made
}

void SliderJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    if (b2Joint* j = joint()) prismatic(j)->EnableLimit(on);
}

void SliderJoint2D::setLimits(float lower, float upper) {
    if (!finite("limits", {lower, upper})) return;
    lowerTranslation_ = lower;
    upperTranslation_ = upper;
    // Sorted just as in create(), so a live joint and a remade one get the same limits.
    if (b2Joint* j = joint()) prismatic(j)->SetLimits(std::min(lower, upper), std::max(lower, upper));
}

void SliderJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (b2Joint* j = joint()) prismatic(j)->EnableMotor(on);
}

void SliderJoint2D::setMotorSpeed(float unitsPerSecond) {
    if (!finite("motor speed", {unitsPerSecond})) return;
    motorSpeed_ = unitsPerSecond;
    if (b2Joint* j = joint()) prismatic(j)->SetMotorSpeed(unitsPerSecond);
}

void SliderJoint2D::setMaxMotorForce(float force) {
    if (!finite("motor force", {force})) return;
    maxMotorForce_ = force;
    if (b2Joint* j = joint()) prismatic(j)->SetMaxMotorForce(force);
}

float SliderJoint2D::jointTranslation() const {
    b2Joint* j = joint();
    return j ? prismatic(j)->GetJointTranslation() : 0.f;
}

} // namespace engine
