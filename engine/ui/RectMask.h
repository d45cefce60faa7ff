#pragma once
// RectMask: clips its element's descendants to the element's rectangle — what lies outside is
// neither drawn nor hit by the pointer (a scroll view's viewport). The nearest mask above a
// graphic is the one that clips it.

#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

#include <vector>

namespace engine {

template <class T> class TypeBuilder;

class RectMask : public Component, public RaycastFilter {
public:
    /// The rectangle's corners in screen pixels, as the canvas draws it.
    std::vector<Vec2> screenCorners() const;
    bool isRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;

    /// The enabled mask nearest above `object` (itself included) within its canvas, or null.
    static const RectMask* clipping(const GameObject& object);

    static void describe(TypeBuilder<RectMask>& t);
};

} // namespace engine
