#pragma once
// UI_ignore_click: a raycast filter that never lets its element be hit: pointer events pass
// through to whatever lies below (a decoration drawn over buttons).

#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class UI_ignore_click : public engine::Component, public engine::RaycastFilter {
public:
    bool isRaycastLocationValid(engine::Vec2, const engine::Camera*) const override { return false; }

    static void describe(engine::TypeBuilder<UI_ignore_click>& t);
};

} // namespace game
