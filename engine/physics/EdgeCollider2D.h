#pragma once
// EdgeCollider2D: an open line through `points` (shifted by the offset), solid from both sides;
// for ground lines and thin walls.

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    /// In the object's own space, before its scale; points closer than Box2D's tolerance merge.
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

    static void describe(TypeBuilder<EdgeCollider2D>& t);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0.f}, {0.5f, 0.f}};
};

} // namespace engine
