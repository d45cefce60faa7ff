#pragma once
// AllowOnlyButtonRaycast: a raycast filter that lets its element be hit only inside the rectangle
// of `allowedButton`; elsewhere the pointer passes through to whatever lies below. Without an
// `allowedButton` there is no such area: the element takes no hits (and says so once), so a
// broken overlay never locks the UI beneath it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastFilter.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
class RectTransform;
template <class T> class TypeBuilder;
}

namespace game {

class AllowOnlyButtonRaycast : public engine::Component, public engine::RaycastFilter {
public:
    bool isRaycastLocationValid(engine::Vec2 screenPoint, const engine::Camera* eventCamera) const override;

    static void describe(engine::TypeBuilder<AllowOnlyButtonRaycast>& t);

private:
    /// The only area where pointer hits count.
    engine::Ref<engine::RectTransform> allowedButton_;
    mutable ContentWarning missing_;
};

} // namespace game
