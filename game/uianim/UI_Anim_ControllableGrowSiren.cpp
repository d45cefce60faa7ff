/*
 * Thin wrapper over the inherited grow; its field and operations are bound by a template that
 * subclasses can reuse.
 */
#include "game/uianim/UI_Anim_ControllableGrowSiren.h"

#include "engine/core/Reflect.h"

namespace game {

void UI_Anim_ControllableGrowSiren::describe(engine::TypeBuilder<UI_Anim_ControllableGrowSiren>& t) { describeSiren(t); }

void UI_Anim_ControllableGrowSiren::ShowItem() { startRoutine(growIn(finalScale)); }

void UI_Anim_ControllableGrowSiren::HideItem() { snapBack(); }

} // namespace game
