/*
 * Supplies the base collider with one circle around the offset; a changed radius goes through
 * shapeChanged(), which rebuilds fixtures only while the collider is in a physics world.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/core/Reflect.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& t) {
    describeCollider(t);
    t.field("radius", &CircleCollider2D::radius_, kShapeLengths);
}

void CircleCollider2D::setRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShapes(ShapeBuilder& out) const { out.circle(offset(), radius_); }

} // namespace engine
