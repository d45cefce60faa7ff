#pragma once
// LineRenderer: a polyline of a given width through its points (ropes, cables), mitred at the
// corners, in one colour and in sorting order.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

template <class T> class TypeBuilder;

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;     ///< world units; in the object's local space unless useWorldSpace
    bool useWorldSpace = true;    ///< points are world positions (else local to the object)
    float width = 0.1f;           ///< world units
    Color color = Color::white();

    void setPosition(size_t index, Vec3 point);
    Bounds bounds() const override;
    void draw(RenderBatch& batch) const override;

    static void describe(TypeBuilder<LineRenderer>& t);

private:
    Vec2 worldPoint(const Affine2& local, size_t i) const;
};

} // namespace engine
