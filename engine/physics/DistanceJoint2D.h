#pragma once
// DistanceJoint2D: keeps the anchors `distance` apart — exactly, or at most (a rope) with
// maxDistanceOnly.

#include "engine/physics/Joint2D.h"

namespace engine {

class DistanceJoint2D final : public Joint2D {
public:
    /// World units; takes effect at once (rope winding writes it every step).
    float distance() const { return distance_; }
    void setDistance(float distance);
    /// True: the anchors may come closer than `distance` but not further apart.
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool on);

    static void describe(TypeBuilder<DistanceJoint2D>& t);

protected:
    b2Joint* create(b2World& world, const JointFrame& frame) const override;

private:
    void apply() const;

    float distance_ = 1.f;
    bool maxDistanceOnly_ = false;
};

} // namespace engine
