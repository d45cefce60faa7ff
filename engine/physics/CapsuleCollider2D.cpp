/*
 * Builds a capsule from simple shapes: a box for the straight middle and a circle at each end,
 * along the chosen direction.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/core/Reflect.h"
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::describe(TypeBuilder<CapsuleCollider2D>& t) {
    describeCollider(t);
    t.field("size", &CapsuleCollider2D::size_, kShapeLengths).field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::setSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D direction) {
    if (direction == direction_) return;
    direction_ = direction;
    shapeChanged();
}

void CapsuleCollider2D::buildShapes(ShapeBuilder& out) const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float across = std::fabs(vertical ? size_.x : size_.y);
    float along = std::fabs(vertical ? size_.y : size_.x);
    float r = across * 0.5f;
    // Vertical 1 x 3 gives r 0.5 and half 1: a 1 x 2 box with circles 1 above and below. Vertical
    // 2 x 1 would give -0.5, clamped to 0, which leaves a single circle of radius 1.
    float half = std::max(0.f, along * 0.5f - r); // from the middle to the centre of an end
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 c = offset();
    if (half > 0) out.box(c, vertical ? Vec2{across, half * 2} : Vec2{half * 2, across});
    out.circle(c + axis * half, r);
    if (half > 0) out.circle(c - axis * half, r);
}

} // namespace engine
