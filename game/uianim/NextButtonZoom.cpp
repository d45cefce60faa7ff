/*
 * Polls the grow's DoneAnim each frame until it is first true, then starts one delayed routine.
 * scriptActivated_ ends the polling for good.
 */
#include "game/uianim/NextButtonZoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "game/uianim/heart.h"

namespace game {

void NextButtonZoom::describe(engine::TypeBuilder<NextButtonZoom>&) {}

void NextButtonZoom::onFrame() {
    if (*scriptActivated_) return;
    auto* grow = grow_.get(&gameObject());
    // Without the grow component the polling goes on, so one added later still works.
    if (!grow) return missing_(*this, "UI_Anim_ControllableDoubleGrow", "is not on the object");
    if (!grow->DoneAnim) return;
    *scriptActivated_ = true;
    startRoutine(ActivateScript());
}

engine::Routine NextButtonZoom::ActivateScript() {
    co_await engine::realSeconds(waittime_);
    // Looked up after the wait, so no pointer is held across it.
    if (auto* beat = gameObject().getComponent<heart>()) beat->setEnabled(true);
    else missing_(*this, "heart", "is not on the object");
}

} // namespace game
