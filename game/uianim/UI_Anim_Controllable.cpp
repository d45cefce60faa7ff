/*
 * Each call starts a routine that wraps the inherited slide in hooks, which subclasses override to
 * act at its start and end.
 */
#include "game/uianim/UI_Anim_Controllable.h"

#include "engine/core/Reflect.h"

namespace game {

void UI_Anim_Controllable::describe(engine::TypeBuilder<UI_Anim_Controllable>& t) {
    describeSlide(t);
    t.op("ShowItem", &UI_Anim_Controllable::ShowItem).op("HideItem", &UI_Anim_Controllable::HideItem);
}

void UI_Anim_Controllable::ShowItem() { startRoutine(showRoutine()); }

void UI_Anim_Controllable::HideItem() { startRoutine(hideRoutine()); }

engine::Routine UI_Anim_Controllable::showRoutine() {
    co_await waitFor(waittime, TweenClock::Real);
    showStarting();
    co_await slide(initialPosition(), finalPosition, time, TweenClock::Real);
}

engine::Routine UI_Anim_Controllable::hideRoutine() {
    hideStarting();
    // Here returntime is the length of the slide back, whereas UI_Anim uses it to work out a
    // delay.
    co_await slide(finalPosition, initialPosition(), returntime, TweenClock::Real);
    hideEnded();
}

} // namespace game
