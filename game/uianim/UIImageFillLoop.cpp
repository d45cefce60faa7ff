/*
 * Alternates between onFrame, which fills the bar, and a restart routine, which holds it full and
 * then empties it. The filling flag says which of the two is in charge.
 */
#include "game/uianim/UIImageFillLoop.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace game {

void UIImageFillLoop::describe(engine::TypeBuilder<UIImageFillLoop>& t) {
    t.field("fillImage", &UIImageFillLoop::fillImage)
        .field("fillDuration", &UIImageFillLoop::fillDuration)
        .field("pauseDuration", &UIImageFillLoop::pauseDuration);
}

void UIImageFillLoop::onFrame() {
    if (!fillImage || !isFilling_) return;
    *timer_ += engine::clock().deltaTime();
    if (fillDuration <= 0) badContent_(*this, "fillDuration", "is 0: the bar fills at once");
    const float amount = fillDuration > 0 ? engine::clamp01(*timer_ / fillDuration) : 1.f;
    fillImage->setFillAmount(amount);
    if (amount < 1) return;
    // Cleared before the pause, or every frame of it would start another restart.
    isFilling_ = false;
    startRoutine(restart());
}

engine::Routine UIImageFillLoop::restart() {
    co_await engine::seconds(pauseDuration);
    // Tested again because the reference may have emptied during the pause.
    if (fillImage) fillImage->setFillAmount(0);
    *timer_ = 0;
    isFilling_ = true;
}

} // namespace game
