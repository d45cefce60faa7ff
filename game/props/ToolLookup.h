#pragma once
// How the props tell whose tool touches them, at the moment of the touch.
//
//   isActiveVehiclePart(part)   the part belongs to the active vehicle (its root is the active root)
//   checkPuffTemplate(...)      reports once, at start, a puff template that does not exist

namespace engine {
class GameObject;
struct TemplateRef;
} // namespace engine

namespace game {

bool isActiveVehiclePart(const engine::GameObject& part);
/// Clears `puff` after the report, so a missing template is said once and not at every hit.
void checkPuffTemplate(engine::TemplateRef& puff, const char* component, const engine::GameObject& owner);

} // namespace game
