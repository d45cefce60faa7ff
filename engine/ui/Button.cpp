/*
 * Turns pointer calls into events and a tint. A press or release first changes the count of
 * pointers holding the button, then repaints the target graphic, then invokes its event, so
 * listeners run with the new state in place. Of the events, only the click depends on
 * interactable_; the tint checks it before the pressed state.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

void Button::describe(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable_)
        .field("targetGraphic", &Button::targetGraphic)
        .field("normalColor", &Button::normalColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .field("onClick", &Button::onClick)
        .field("onPress", &Button::onPress)
        .field("onRelease", &Button::onRelease)
        .field("onPointerEnter", &Button::onEnter)
        .field("onPointerLeave", &Button::onLeave);
}

Graphic* Button::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void Button::applyTint() const {
    Graphic* g = target();
    if (!g) return;
    if (!interactable_) g->setTint(disabledColor);
    else g->setTint(pressed() ? pressedColor : normalColor);
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    applyTint();
}

void Button::onPointerDown(const PointerEvent&) {
    ++*pressedBy_;
    applyTint();
    onPress.invoke();
}

void Button::onPointerUp(const PointerEvent&) {
    // A release that arrives after onDisabled has cleared the count finds 0; without this test it
    // would go to -1, and the next press would only bring it back to 0 and show no press tint.
    if (*pressedBy_ > 0) --*pressedBy_;
    applyTint();
    onRelease.invoke();
}

void Button::onPointerClick(const PointerEvent&) {
    if (interactable_) onClick.invoke();
}

void Button::onPointerEnter(const PointerEvent&) { onEnter.invoke(); }
void Button::onPointerExit(const PointerEvent&) { onLeave.invoke(); }

void Button::onEnabled() { applyTint(); }

void Button::onDisabled() {
    *pressedBy_ = 0;
    applyTint();
}

} // namespace engine
