/*
 * Answers the hit test of one UI element with the rectangle of another, so the area that takes
 * hits need not match the element's own shape.
 */
#include "game/uianim/AllowOnlyButtonRaycast.h"

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AllowOnlyButtonRaycast::describe(engine::TypeBuilder<AllowOnlyButtonRaycast>& t) {
    t.field("allowedButton", &AllowOnlyButtonRaycast::allowedButton_);
}

bool AllowOnlyButtonRaycast::isRaycastLocationValid(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const {
    if (!allowedButton_) {
        // Logging changes missing_, which is mutable for this const query.
        missing_(*this, "allowedButton");
        return false;
    }
    return allowedButton_->containsScreenPoint(screenPoint, eventCamera);
}

} // namespace game
