#pragma once
// growingbutton: a button that beats endlessly, one step per UI repaint while enabled (so it
// beats while the game is paused); the beat of `heart` without its bursts.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRepaintListener.h"
#include "game/uianim/Beat.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class growingbutton : public engine::Component, public engine::UiRepaintListener {
public:
    /// Scale x below which a shrink turns.
    float min = 0.9f;
    /// Scale x above which a grow turns.
    float max = 1.0f;
    /// Scale change of x and y per step.
    float factor = 0.01f;

    void onUiRepaint() override { beat_->step(transform(), min, max, factor); }

    static void describe(engine::TypeBuilder<growingbutton>& t);

private:
    engine::RuntimeOnly<Beat> beat_;
};

} // namespace game
