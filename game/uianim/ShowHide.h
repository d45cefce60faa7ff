#pragma once
// Small helpers of the screens that open and close windows part by part (the level controller,
// the title): a named child that may be missing, activation that tolerates it, and the ShowItem /
// HideItem of whichever tween a part carries.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string_view>

namespace game::showhide {

inline engine::GameObject* child(const engine::Ref<engine::GameObject>& parent, std::string_view path) {
    return parent ? parent->find(path) : nullptr;
}

inline void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

inline void setActive(const engine::Ref<engine::GameObject>& object, bool active) { setActive(object.get(), active); }

/// ShowItem or HideItem of the tween T on `object`; nothing when either is missing.
template <class T>
void showOrHide(engine::GameObject* object, bool show) {
    T* t = object ? object->getComponent<T>() : nullptr;
    if (!t) return;
    if (show) t->ShowItem();
    else t->HideItem();
}

} // namespace game::showhide
