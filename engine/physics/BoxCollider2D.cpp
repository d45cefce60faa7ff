/*
 * Exposes the box's size to reflection and emits it as one rectangle around the offset.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Reflect.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    describeCollider(t);
    t.field("size", &BoxCollider2D::size_, kShapeLengths);
}

void BoxCollider2D::setSize(Vec2 size) {
    // Setting the same size again must not trigger shapeChanged().
    if (size == size_) return;
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildShapes(ShapeBuilder& out) const { out.box(offset(), size_); }

} // namespace engine
