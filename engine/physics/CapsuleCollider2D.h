#pragma once
// CapsuleCollider2D: a rectangle with round ends, `size` across, its ends along `direction`.
// A capsule no longer than it is wide is a circle.

#include "engine/physics/Collider2D.h"

#include <array>

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };
constexpr std::array<const char*, 2> enumNames(CapsuleDirection2D) { return {"vertical", "horizontal"}; }

class CapsuleCollider2D final : public Collider2D {
public:
    /// Width and height of the whole capsule before the object's scale, world units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D direction);

    static void describe(TypeBuilder<CapsuleCollider2D>& t);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    Vec2 size_{0.5f, 1.f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

} // namespace engine
