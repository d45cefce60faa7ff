#include "engine/physics/Physics2D.h"

namespace engine {

std::optional<RaycastHit2D> Physics2D::raycast(Vec2, Vec2, float, uint32_t) { return std::nullopt; }
std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2, Vec2, float, uint32_t) { return {}; }
std::optional<RaycastHit2D> Physics2D::linecast(Vec2, Vec2, uint32_t) { return std::nullopt; }
Collider2D* Physics2D::overlapPoint(Vec2, uint32_t) { return nullptr; }
std::vector<Collider2D*> Physics2D::overlapArea(Vec2, Vec2, uint32_t) { return {}; }
void Physics2D::ignoreCollision(Collider2D&, Collider2D&, bool) {}
Vec2 Physics2D::gravity() { return {0, -9.81f}; }
void Physics2D::setGravity(Vec2) {}
bool Physics2D::queriesHitTriggers() { return true; }
void Physics2D::setQueriesHitTriggers(bool) {}

} // namespace engine
