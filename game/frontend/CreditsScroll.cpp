/*
 * Moves a text rectangle upward each frame and wraps it back to its start. onSecondPass measures
 * both rectangles once and keeps the two limits in startY and resetY, so a height that changes
 * later does not shift them. onFrame and ResetScroll both move the text through placeText.
 */
#include "game/frontend/CreditsScroll.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/level/VolumeFactor.h"

namespace game {

void CreditsScroll::describe(engine::TypeBuilder<CreditsScroll>& t) {
    t.field("creditsText", &CreditsScroll::creditsText)
        .field("viewport", &CreditsScroll::viewport)
        .field("scrollSpeed", &CreditsScroll::scrollSpeed)
        .op("ResetScroll", &CreditsScroll::ResetScroll);
}

void CreditsScroll::onSecondPass() {
    startY = creditsText ? -creditsText->rect().height : 0;
    resetY = viewport ? viewport->rect().height : 0;
    if (creditsText) creditsText->setAnchoredPosition({0, startY});
    if (engine::prefs().getInt("soundStatus") != 0 || engine::scenes().activeSceneName() == "Title") return;
    if (auto* music = gameObject().getComponent<engine::AudioSource>()) {
        music->volume /= volumeLevelFactor();
        music->play();
    }
}

void CreditsScroll::onFrame() {
    if (!creditsText) return;
    const float y = creditsText->anchoredPosition().y + scrollSpeed * engine::clock().deltaTime();
    // With a text height of 600 and a viewport of 400, y climbs from -600; the first value at or
    // past 400 becomes -600 again, dropping the overshoot.
    placeText(y >= resetY ? startY : y);
}

void CreditsScroll::ResetScroll() { placeText(startY); }

void CreditsScroll::placeText(float y) {
    if (creditsText) creditsText->setAnchoredPosition({creditsText->anchoredPosition().x, y});
}

} // namespace game
