/*
 * Runs the whole show and optional return as one routine, started on the second pass.
 */
#include "game/uianim/UI_Anim.h"

#include "engine/core/Reflect.h"

namespace game {

void UI_Anim::describe(engine::TypeBuilder<UI_Anim>& t) {
    describeSlide(t);
    t.field("returntoinitial", &UI_Anim::returntoinitial);
}

void UI_Anim::onSecondPass() { startRoutine(play()); }

engine::Routine UI_Anim::play() {
    co_await waitFor(waittime, TweenClock::Game);
    co_await slide(initialPosition(), finalPosition, time, TweenClock::Game);
    if (!returntoinitial) co_return;
    // With returntime 5 and waittime 2 the gap is 3 seconds; a difference of 0 or less returns
    // without a wait.
    co_await waitFor(returntime - waittime, TweenClock::Game);
    co_await slide(finalPosition, initialPosition(), time, TweenClock::Game);
}

} // namespace game
