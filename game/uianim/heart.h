#pragma once
// heart: a button that beats in bursts of two or three beats, a new burst every 5 to 9 real
// seconds (the schedule does not wait for the beats). The success window's "next" button carries
// one, switched on by NextButtonZoom.
//
// Beats step at every UI repaint while enabled; the schedule runs from the first start for as
// long as the object is active, enabled or not. A beat is counted at the bottom of a shrink, and
// the step that ends a burst still makes one grow step, so the button rests just above `min`.

#include "engine/core/Routine.h"
#include "game/uianim/BeatingButton.h"

namespace game {

class heart : public BeatingButton {
public:
    void onSecondPass() override;
    void onUiRepaint() override;

    static void describe(engine::TypeBuilder<heart>& t);

private:
    engine::Routine HeartAction();
    engine::RuntimeOnly<int> count_;      // beats in the current burst
    engine::RuntimeOnly<int> localCount_; // beats done in it
    engine::RuntimeOnly<bool> startAction_;
};

} // namespace game
