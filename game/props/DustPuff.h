#pragma once
// The dust and smoke puffs of the tools and the props they work on.
//
//   checkPuffTemplate(...)   reports once, at start, a puff template that does not exist
//   spawnDustPuff(...)       one copy of a puff at a contact, removed once its emitter's cycle is
//                            over (game seconds)

namespace engine {
class GameObject;
struct Collision2D;
struct TemplateRef;
} // namespace engine

namespace game {

/// Clears `puff` after the report, so a missing template is said once and not at every hit.
void checkPuffTemplate(engine::TemplateRef& puff, const char* component, const engine::GameObject& owner);
/// At the first contact point of `c` (at `owner` when the contact has none), unrotated, under
/// `parent` when one is given.
void spawnDustPuff(const engine::TemplateRef& puff, const engine::Collision2D& c, const engine::GameObject& owner,
                   engine::GameObject* parent = nullptr);

} // namespace game
