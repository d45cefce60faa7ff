#pragma once
// spawnDustPuff: one copy of a puff template at a world point, removed once its emitter's cycle is
// over (game seconds). The breakable props puff where a tool strikes them.

#include "engine/core/Math.h"

namespace engine {
struct TemplateRef;
}

namespace game {

void spawnDustPuff(const engine::TemplateRef& puff, engine::Vec2 point);

} // namespace game
