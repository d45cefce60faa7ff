/*
 * Declares no fields, since the filter's answer never varies.
 */
#include "game/uianim/UI_ignore_click.h"

#include "engine/core/Reflect.h"

namespace game {

void UI_ignore_click::describe(engine::TypeBuilder<UI_ignore_click>&) {}

} // namespace game
