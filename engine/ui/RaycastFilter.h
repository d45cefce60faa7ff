#pragma once
// RaycastFilter: a mixin for components that decide, per screen point, whether the pointer hits
// their UI element. Derive from it next to engine::Component.
//
// A graphic under the pointer counts as hit only when every enabled filter on its object and on
// the objects above it (up to its canvas) accepts the point; otherwise the pointer passes through
// to whatever lies below.

#include "engine/core/Math.h"

namespace engine {

class Camera;

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    /// `eventCamera` is the camera of the event; null for screen-space overlay canvases.
    virtual bool isRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const = 0;
};

} // namespace engine
