/*
 * Chains two grows as separate routines, the first starting the second when it ends. Both handles
 * are kept, so a hide can stop whichever phase is running.
 */
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"

#include "engine/core/Reflect.h"
#include "game/uianim/Tween.h"

namespace game {

void UI_Anim_ControllableDoubleGrow::describe(engine::TypeBuilder<UI_Anim_ControllableDoubleGrow>& t) {
    describeGrow(t);
    t.field("IntermediateScale", &UI_Anim_ControllableDoubleGrow::IntermediateScale)
        .field("FinalScale", &UI_Anim_ControllableDoubleGrow::FinalScale)
        .op("ShowItem", &UI_Anim_ControllableDoubleGrow::ShowItem)
        .op("HideItem", &UI_Anim_ControllableDoubleGrow::HideItem);
}

void UI_Anim_ControllableDoubleGrow::ShowItem() { *phaseOne_ = startRoutine(phaseOne()); }

void UI_Anim_ControllableDoubleGrow::HideItem() {
    // Must come before the snap, or a running phase would overwrite the initial scale on its next
    // step.
    StopAllAnimations();
    snapBack();
}

engine::Routine UI_Anim_ControllableDoubleGrow::phaseOne() {
    co_await waitFor(waittime, TweenClock::Real);
    co_await grow(initialScale(), IntermediateScale);
    *phaseTwo_ = startRoutine(phaseTwo());
}

engine::Routine UI_Anim_ControllableDoubleGrow::phaseTwo() {
    co_await grow(IntermediateScale, FinalScale);
    // Reached only if phase 2 runs to its end; a hide in either phase stops it short.
    DoneAnim = true;
}

void UI_Anim_ControllableDoubleGrow::StopAllAnimations() {
    for (engine::RuntimeOnly<engine::RoutineHandle>* handle : {&phaseOne_, &phaseTwo_}) {
        (*handle)->stop();
        **handle = {};
    }
}

} // namespace game
