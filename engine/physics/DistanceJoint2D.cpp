#include "engine/physics/DistanceJoint2D.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Box2DConvert.h"

#include <algorithm>

namespace engine {

void DistanceJoint2D::describe(TypeBuilder<DistanceJoint2D>& t) {
    describeJoint(t);
    t.field("distance", &DistanceJoint2D::distance_).field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
}

b2Joint* DistanceJoint2D::create(b2World& world, const JointFrame& f) const {
    // Without stiffness Box2D's distance joint is rigid between its lower and upper lengths: a rope
    // is a lower length of zero.
    float length = std::max(distance_, b2_linearSlop);
    b2DistanceJointDef def;
    def.bodyA = f.own;
    def.bodyB = f.connected;
    def.localAnchorA = toB2(f.ownAnchor);
    def.localAnchorB = toB2(f.connectedAnchor);
    def.collideConnected = f.collideConnected;
    def.length = length;
    def.minLength = maxDistanceOnly_ ? 0.f : length;
    def.maxLength = length;
    def.stiffness = 0.f;
    def.damping = 0.f;
    return world.CreateJoint(&def);
}

void DistanceJoint2D::apply() const {
    auto* j = static_cast<b2DistanceJoint*>(joint());
    if (!j) return;
    float length = std::max(distance_, b2_linearSlop);
    // Widen first so the lower length never passes the upper one on the way.
    j->SetMaxLength(std::max(length, j->GetMaxLength()));
    j->SetMinLength(maxDistanceOnly_ ? 0.f : length);
    j->SetMaxLength(length);
    j->SetLength(length);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void DistanceJoint2D::setDistance(float distance) {
    if (!finite("distance", {distance})) return;
    distance_ = distance;
    apply();
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    apply();
}

} // namespace engine
