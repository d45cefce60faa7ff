#pragma once
// BoxCollider2D: a rectangle of `size` centred on the offset, in the object's own space.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    /// Width and height before the object's scale, world units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    static void describe(TypeBuilder<BoxCollider2D>& t);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    Vec2 size_{1, 1};
};

} // namespace engine
