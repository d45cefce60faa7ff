#pragma once
// How the props tell whose tool touches them, at the moment of the touch.
//
//   isActiveVehiclePart(part)   the part belongs to the active vehicle (its root is the active root)

namespace engine {
class GameObject;
} // namespace engine

namespace game {

bool isActiveVehiclePart(const engine::GameObject& part);

} // namespace game
