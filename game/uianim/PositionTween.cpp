/*
 * Captures the anchored position once and slides by writing it through the shared tween step.
 */
#include "game/uianim/PositionTween.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void PositionTween::onFirstPass() {
    if (auto* rect = gameObject().getComponent<engine::RectTransform>()) initialPosition_ = {rect->anchoredPosition(), 0};
}

engine::Routine PositionTween::slide(engine::Vec3 from, engine::Vec3 to, float duration, TweenClock clock) {
    co_await tween(duration, slideCurve, clock, [this, from, to](float w) {
        // Fetched at each step, so a slide without a rectangle writes nothing and still runs its
        // time.
        if (auto* rect = gameObject().getComponent<engine::RectTransform>())
            rect->setAnchoredPosition(from.xy() + (to.xy() - from.xy()) * w);
    });
}

} // namespace game
