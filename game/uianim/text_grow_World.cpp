/*
 * Registers through describePulse alone; the pulse itself is the inherited one.
 */
#include "game/uianim/text_grow_World.h"

#include "engine/core/Reflect.h"

namespace game {

void text_grow_World::describe(engine::TypeBuilder<text_grow_World>& t) { describePulse(t); }

} // namespace game
