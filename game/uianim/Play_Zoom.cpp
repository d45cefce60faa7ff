/*
 * Sets the scale outright on press and release, and pauses the label's own animation in between.
 */
#include "game/uianim/Play_Zoom.h"

#include "engine/core/Reflect.h"
#include "game/uianim/text_grow_Title.h"

namespace game {

void Play_Zoom::describe(engine::TypeBuilder<Play_Zoom>& t) {
    t.field("playText", &Play_Zoom::playText_).op("ZoomON", &Play_Zoom::ZoomON).op("ZoomOFF", &Play_Zoom::ZoomOFF);
}

void Play_Zoom::ZoomON() {
    transform().setLocalScale({1.2f, 1.2f, 0});
    setLabelPulse(false);
}

void Play_Zoom::ZoomOFF() {
    // Returns to a fixed 1, not to the scale set in the scene.
    transform().setLocalScale({1, 1, 0});
    setLabelPulse(true);
}

void Play_Zoom::setLabelPulse(bool on) {
    // One warning covers both an unset label and a missing component.
    auto* pulse = playText_ ? playText_->getComponent<text_grow_Title>() : nullptr;
    if (pulse) pulse->setEnabled(on);
    else missing_(*this, "playText", "is not set or carries no text_grow_Title");
}

} // namespace game
