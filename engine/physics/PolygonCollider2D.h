#pragma once
// PolygonCollider2D: one or more closed outlines (paths), each filled. An outline may be concave
// and have any number of corners in either winding; it is split into convex pieces once per
// change. An outline that crosses itself or has no area is refused with an error and left out.

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    size_t pathCount() const { return paths_.size(); }
    /// Corners of outline `index` in the object's own space, before its scale.
    const std::vector<Vec2>& getPath(size_t index) const;
    /// Replaces outline `index` (0 .. pathCount()-1); the collider is rebuilt at once.
    void setPath(size_t index, std::vector<Vec2> points);
    /// Replaces every outline.
    void setPaths(std::vector<std::vector<Vec2>> paths);

    static void describe(TypeBuilder<PolygonCollider2D>& t);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    using Pieces = std::vector<std::vector<Vec2>>;
    const std::vector<Pieces>& pieces() const;

    std::vector<std::vector<Vec2>> paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
    struct Split {
        bool valid = false;
        std::vector<Pieces> perPath;
    };
    mutable RuntimeOnly<Split> split_;
};

} // namespace engine
