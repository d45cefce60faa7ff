/*
 * Hands reflection to the base's describeBeat and adds no entries of its own.
 */
#include "game/uianim/growingbutton.h"

#include "engine/core/Reflect.h"

namespace game {

void growingbutton::describe(engine::TypeBuilder<growingbutton>& t) { describeBeat(t); }

} // namespace game
