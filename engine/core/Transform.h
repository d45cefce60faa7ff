#pragma once
// Transform: an object's place relative to its parent — position, rotation about z in degrees,
// scale (negative x mirrors) — and the same in world space.
//
//   local*()            relative to the parent
//   world*()            composed through every ancestor
//   Affine2             the 2D part of the composition (x, y); z adds up separately
//   transformPoint / inverseTransformPoint / inverseTransformDirection

#include "engine/core/Math.h"
#include "engine/core/SameBits.h"

#include <bit>
#include <cstdint>

namespace engine {

class GameObject;

/// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyDirection(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    /// The inverse; a degenerate (zero-scale) transform inverts to the identity.
    Affine2 inverse() const;
    static Affine2 trs(Vec2 t, float degrees, Vec2 s);
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition() const { return localPosition_; }
    // Writing the bits a field already holds is no edit: every edit makes each object's kept
    // world place be worked out again, and animations and physics write still values every frame.
    void setLocalPosition(Vec3 p) {
        if (sameBits(p, localPosition_)) return;
        localPosition_ = p;
        ++edits_;
    }
    /// Rotation about z, degrees.
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        if (sameBits(degrees, localRotation_)) return;
        localRotation_ = degrees;
        localTurnStale_ = true;
        ++edits_;
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        if (sameBits(s, localScale_)) return;
        localScale_ = s;
        localTurnStale_ = true;
        ++edits_;
    }

    Vec3 position() const;
    void setPosition(Vec3 worldPosition);
    /// World rotation about z, degrees (the sum of the local rotations up the chain).
    float rotation() const;
    void setRotation(float worldDegrees);
    /// The product of the scales up the chain (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;
    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }

    /// Local-to-world 2D transform (worked out once between edits: see world_).
    Affine2 localToWorld() const;
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }
    /// World direction into local axes by rotation only (scale ignored).
    Vec2 inverseTransformDirection(Vec2 worldDirection) const;

    /// Grows with every change of any transform or of any object's parent: a reader that finds
    /// the number it saw last knows that nothing has moved since (the physics bridge skips its
    /// look for moved objects on steps where everything rests).
    static uint64_t edits() { return edits_; }
    static void noteEdit() { ++edits_; }

private:
    friend class GameObject;
    float worldZ() const;
    float worldScaleZ() const;
    void refreshWorld() const;

    GameObject* owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    static inline uint64_t edits_ = 0;

    // Drawing, culling and the physics bridge ask every object for its world place many times a
    // frame, each answer a walk up the parents with a sine and a cosine per level. The answers
    // are kept with the edit count they were worked out at: any edit anywhere (edits_) makes
    // them be worked out again, by the same arithmetic, so a kept answer is the very same floats.
    static constexpr uint64_t kNeverWorkedOut = ~uint64_t{0};
    mutable uint64_t worldStamp_ = kNeverWorkedOut;
    mutable Affine2 world_;
    mutable float worldZ_ = 0;
    // The rotation and scale part of the local matrix, kept until either changes: a moved object
    // pays for no sine.
    mutable Affine2 localTurn_;
    mutable bool localTurnStale_ = true;
};

} // namespace engine
