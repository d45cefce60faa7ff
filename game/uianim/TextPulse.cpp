#include "game/uianim/TextPulse.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace game {

void TextPulse::onFrame() {
    if (!pulsesNow()) return;
    if (duration <= 0) return badContent_(*this, "duration", "is 0: the label cannot pulse");
    if (!gameObject().getComponent<engine::Label>()) return badContent_(*this, "Label", "is not on the object");
    if (!*growdown_) {
        if (!half(initialFontSize, finalFontSize)) return;
        *growdown_ = true;
    }
    if (half(finalFontSize, initialFontSize)) *growdown_ = false;
}

bool TextPulse::half(float from, float to) {
    *lerp_ += engine::clock().deltaTime() / duration;
    engine::Label& label = *gameObject().getComponent<engine::Label>();
    const bool ended = *lerp_ >= 1;
    label.fontSize = ended ? to : from + (to - from) * std::clamp(*lerp_, 0.f, 1.f);
    if (ended) *lerp_ = 0;
    return ended;
}

} // namespace game
