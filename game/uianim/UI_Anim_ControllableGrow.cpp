/*
 * Starts the inherited grow and keeps its handle, which lets a hide cancel it.
 */
#include "game/uianim/UI_Anim_ControllableGrow.h"

#include "engine/core/Reflect.h"

namespace game {

void UI_Anim_ControllableGrow::describe(engine::TypeBuilder<UI_Anim_ControllableGrow>& t) {
    describeGrow(t);
    t.field("finalScale", &UI_Anim_ControllableGrow::finalScale)
        .op("ShowItem", &UI_Anim_ControllableGrow::ShowItem)
        .op("HideItem", &UI_Anim_ControllableGrow::HideItem);
}

void UI_Anim_ControllableGrow::ShowItem() { *showRoutine_ = startRoutine(growIn(finalScale)); }

void UI_Anim_ControllableGrow::HideItem() {
    // Stops the grow first; otherwise its next step would write over the scale that snapBack
    // restores.
    StopAllAnimations();
    snapBack();
}

void UI_Anim_ControllableGrow::StopAllAnimations() {
    showRoutine_->stop();
    *showRoutine_ = {};
}

} // namespace game
