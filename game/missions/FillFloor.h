#pragma once
// FillFloor: what the concrete and the asphalt fills share — a floor that rises while the
// vehicle pours onto it, up to a trigger at its top mark.
//
//   makeFloorMovable(floor)         a floor without a body gets a kinematic one: two bodiless
//                                   colliders never make a trigger pair, so the top mark would
//                                   never see a floor moved by code
//   raiseFloor(floor, riseSpeed)    world up by riseSpeed × game frame time
//   isFloor(other, name)            the collider is the floor's (its object has that name)

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string_view>

namespace engine {
class Collider2D;
}

namespace game {

void makeFloorMovable(const engine::Ref<engine::GameObject>& floor);
void raiseFloor(const engine::Ref<engine::GameObject>& floor, float riseSpeed);
bool isFloor(const engine::Collider2D& other, std::string_view name);

/// The component T on the sibling named `name` of `object` (null when there is none).
template <class T>
T* siblingComponent(const engine::GameObject& object, std::string_view name) {
    engine::GameObject* parent = object.parent();
    engine::GameObject* sibling = parent ? parent->find(name) : nullptr;
    return sibling ? sibling->getComponent<T>() : nullptr;
}

} // namespace game
