#pragma once
// CircleCollider2D: a circle around the offset. A non-uniform scale uses the larger axis.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    /// Before the object's scale, world units.
    float radius() const { return radius_; }
    void setRadius(float radius);

    static void describe(TypeBuilder<CircleCollider2D>& t);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine
