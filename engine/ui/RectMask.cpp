/*
 * Finds the mask that clips an object, gives its corners on screen and tells whether a point may
 * hit through it. An object without a RectTransform yields no corners and lets every point pass.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::describe(TypeBuilder<RectMask>&) {}

std::vector<Vec2> RectMask::screenCorners() const {
    const auto* rect = gameObject().getComponent<RectTransform>();
    if (!rect) return {};
    const auto corners = rect->worldCorners();
    return {corners.begin(), corners.end()};
}

bool RectMask::isRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
    const auto* rect = gameObject().getComponent<RectTransform>();
    return !rect || rect->containsScreenPoint(screenPoint, eventCamera);
}

const RectMask* RectMask::clipping(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const auto* mask = o->getComponent<RectMask>(); mask && mask->isActiveAndEnabled()) return mask;
        // Checked after the mask, so one on the canvas root itself still counts while those above
        // it don't.
        if (Canvas::rootOn(*o)) break;
    }
    return nullptr;
}

} // namespace engine
