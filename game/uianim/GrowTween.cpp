/*
 * Captures the scale once, then drives it through the shared tween step.
 */
#include "game/uianim/GrowTween.h"

#include "engine/core/Transform.h"
#include "game/uianim/Tween.h"

namespace game {

void GrowTween::onFirstPass() { initialScale_ = transform().localScale(); }

engine::Routine GrowTween::grow(engine::Vec3 from, engine::Vec3 to) {
    // A weight of 0.5 from scale 1 to 1.2 gives 1.1.
    co_await tween(time, slideCurve, TweenClock::Real,
                   [this, from, to](float w) { transform().setLocalScale(from + (to - from) * w); });
}

engine::Routine GrowTween::growIn(engine::Vec3 to) {
    co_await waitFor(waittime, TweenClock::Real);
    // Starts from the captured scale, not the current one, so a repeated grow begins small again.
    co_await grow(initialScale_, to);
    DoneAnim = true;
}

void GrowTween::snapBack() {
    transform().setLocalScale(initialScale_);
    DoneAnim = false;
}

} // namespace game
