#pragma once
// UI_Anim_Controllable: slides a window part in and out on real time, so it moves while the game
// is paused. The hidden position is where the part sits at scene start.
//
//   ShowItem()   after `waittime` real seconds, slides from the hidden to `finalPosition` over `time`
//   HideItem()   at once, slides back over `returntime`
//
// Neither stops a slide the other started: both then write until each has ended.

#include "game/uianim/PositionTween.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class UI_Anim_Controllable : public PositionTween {
public:
    void ShowItem();
    void HideItem();

    static void describe(engine::TypeBuilder<UI_Anim_Controllable>& t);

protected:
    /// Called after the show's wait, before its first step.
    virtual void showStarting() {}
    /// Called inside HideItem, before the hide's first step.
    virtual void hideStarting() {}
    /// Called when the hide slide has ended.
    virtual void hideEnded() {}

private:
    engine::Routine showRoutine();
    engine::Routine hideRoutine();
};

} // namespace game
