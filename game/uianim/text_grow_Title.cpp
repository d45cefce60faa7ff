/*
 * Hands reflection to describePulse and otherwise leaves the pulse as inherited.
 */
#include "game/uianim/text_grow_Title.h"

#include "engine/core/Reflect.h"

namespace game {

void text_grow_Title::describe(engine::TypeBuilder<text_grow_Title>& t) { describePulse(t); }

} // namespace game
