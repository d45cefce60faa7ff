/*
 * Each frame advances one progress value and writes the interpolated size straight into the label
 * on the object. A flag picks the direction, and both halves share the progress, so it must be
 * back at 0 at each turn.
 */
#include "game/uianim/TextPulse.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"

#include <algorithm>

namespace game {

void TextPulse::onFrame() {
    if (!pulsesNow()) return;
    if (duration <= 0) return badContent_(*this, "duration", "is 0: the label cannot pulse");
    if (!fontSize()) return badContent_(*this, "Label", "is not on the object (neither a Label nor a WorldLabel)");
    if (!*growdown_) {
        if (!half(initialFontSize, finalFontSize)) return;
        *growdown_ = true;
    }
    if (half(finalFontSize, initialFontSize)) *growdown_ = false;
}

bool TextPulse::half(float from, float to) {
    *lerp_ += engine::clock().deltaTime() / duration;
    // Overshoot is dropped, not carried over: a step landing on 1.3 writes exactly `to` and the
    // next half starts from 0.
    const bool ended = *lerp_ >= 1;
    *fontSize() = ended ? to : from + (to - from) * std::clamp(*lerp_, 0.f, 1.f);
    if (ended) *lerp_ = 0;
    return ended;
}

float* TextPulse::fontSize() {
    if (auto* label = gameObject().getComponent<engine::Label>()) return &label->fontSize;
    if (auto* label = gameObject().getComponent<engine::WorldLabel>()) return &label->fontSize;
    return nullptr;
}

} // namespace game
