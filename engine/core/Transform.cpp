/*
 * Converts between an object's local place and its world place by going through the chain of
 * parents. World matrix and world z are worked out on demand and kept with the value of the shared
 * edit counter, so one edit of any transform outdates every kept answer. Reading then refreshes
 * the parents first, and further reads cost nothing until the next edit. The world setters store
 * local values only, found by undoing the parent's transform.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace engine {

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The shift is picked so that (tx, ty) goes back to the origin: with scale 2 and tx 6, r.a is
    // 0.5 and r.tx is -3, so 10 maps to 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 Affine2::trs(Vec2 t, float degrees, Vec2 s) {
    float rad = deg2rad(degrees);
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 Transform::localToWorld() const {
    if (worldStamp_ != edits_) refreshWorld();
    return world_;
}

void Transform::refreshWorld() const {
    if (localTurnStale_) {
        localTurn_ = Affine2::trs({}, localRotation_, localScale_.xy());
        localTurnStale_ = false;
    }
    Affine2 local = localTurn_;
    local.tx = localPosition_.x;
    local.ty = localPosition_.y;
    GameObject* parent = owner_->parent();
    world_ = parent ? parent->transform().localToWorld() * local : local;
    // One walk up: each parent scales what lies below it and adds its own z, so the cost is the
    // depth and not its square.
    float z = localPosition_.z;
    for (GameObject* p = parent; p; p = p->parent()) {
        const Transform& t = p->transform();
        // A local z of 1 below a parent with z 3 and z scale 2 comes to 3 + 1 * 2 = 5.
        z = t.localPosition_.z + z * t.localScale_.z;
    }
    worldZ_ = z;
    worldStamp_ = edits_;
}

float Transform::worldScaleZ() const {
    GameObject* parent = owner_->parent();
    return localScale_.z * (parent ? parent->transform().worldScaleZ() : 1.f);
}

float Transform::worldZ() const {
    if (worldStamp_ != edits_) refreshWorld();
    return worldZ_;
}

Vec3 Transform::position() const {
    GameObject* parent = owner_->parent();
    if (!parent) return localPosition_;
    const Transform& pt = parent->transform();
    return Vec3(pt.localToWorld().apply(localPosition_.xy()), worldZ());
}

void Transform::setPosition(Vec3 p) {
    // Counted before the parent is read, so the parent's place is refreshed under the new count
    // and stays current after this call.
    ++edits_;
    GameObject* parent = owner_->parent();
    if (!parent) {
        localPosition_ = p;
        return;
    }
    const Transform& pt = parent->transform();
    float sz = pt.worldScaleZ();
    // World z 7 below a parent at z 3 with z scale 2 gives 2; a z scale of 0 cannot be divided by,
    // so the local z stays.
    float z = sz != 0.f ? (p.z - pt.worldZ()) / sz : localPosition_.z;
    localPosition_ = Vec3(pt.localToWorld().inverse().apply(p.xy()), z);
}

float Transform::rotation() const {
    GameObject* parent = owner_->parent();
    return localRotation_ + (parent ? parent->transform().rotation() : 0.f);
}

void Transform::setRotation(float worldDegrees) {
    ++edits_;
    GameObject* parent = owner_->parent();
    localRotation_ = worldDegrees - (parent ? parent->transform().rotation() : 0.f);
    localTurnStale_ = true;
}

Vec3 Transform::lossyScale() const {
    GameObject* parent = owner_->parent();
    if (!parent) return localScale_;
    Vec3 ps = parent->transform().lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Vec2 Transform::inverseTransformDirection(Vec2 v) const {
    float rad = -deg2rad(rotation());
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

} // namespace engine
