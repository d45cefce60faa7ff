/*
 * Hands an open line to ShapeBuilder, moved by the collider's offset, and reports a shape change
 * whenever the points are replaced.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Reflect.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void EdgeCollider2D::describe(TypeBuilder<EdgeCollider2D>& t) {
    describeCollider(t);
    t.field("points", &EdgeCollider2D::points_, kShapeLengths);
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::buildShapes(ShapeBuilder& out) const {
    Vec2 o = offset();
    if (o == Vec2{}) {
        out.polyline(points_);
        return;
    }
    // Shifts a copy, so that points() keeps returning the values without the offset.
    std::vector<Vec2> shifted = points_;
    for (Vec2& p : shifted) p += o;
    out.polyline(shifted);
}

} // namespace engine
