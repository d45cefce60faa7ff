#pragma once
// heart: a button that beats in bursts of two or three beats, a new burst every 5 to 9 real
// seconds (the schedule does not wait for the beats). The success window's "next" button carries
// one, switched on by NextButtonZoom.
//
// Beats step at every UI repaint while enabled; the schedule runs from the first start for as
// long as the object is active, enabled or not. A beat is counted at the bottom of a shrink, and
// the step that ends a burst still makes one grow step, so the button rests just above `min`.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiRepaintListener.h"
#include "game/uianim/Beat.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class heart : public engine::Component, public engine::UiRepaintListener {
public:
    /// Scale x below which a shrink turns.
    float min = 0.9f;
    /// Scale x above which a grow turns.
    float max = 1.0f;
    /// Scale change of x and y per step.
    float factor = 0.01f;

    void onSecondPass() override;
    void onUiRepaint() override;

    static void describe(engine::TypeBuilder<heart>& t);

private:
    engine::Routine HeartAction();
    engine::RuntimeOnly<Beat> beat_;
    engine::RuntimeOnly<int> count_;      // beats in the current burst
    engine::RuntimeOnly<int> localCount_; // beats done in it
    engine::RuntimeOnly<bool> startAction_;
};

} // namespace game
