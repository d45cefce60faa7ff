#pragma once
// UI_Anim_ControllableGrowSiren: grows a plain scene object (a window's siren sprite) in from its
// scene-start scale and snaps it back.
//
//   ShowItem()   after `waittime` real seconds, grows to `finalScale`
//   HideItem()   snaps to the initial scale and clears DoneAnim; a running grow is not stopped,
//                so it carries on from its own progress on its next step

#include "game/uianim/GrowTween.h"

namespace game {

class UI_Anim_ControllableGrowSiren : public GrowTween {
public:
    /// The grown local scale.
    engine::Vec3 finalScale{1, 1, 1};

    void ShowItem();
    void HideItem();

    static void describe(engine::TypeBuilder<UI_Anim_ControllableGrowSiren>& t);

protected:
    template <class T> static void describeSiren(engine::TypeBuilder<T>& t);
};

template <class T>
void UI_Anim_ControllableGrowSiren::describeSiren(engine::TypeBuilder<T>& t) {
    describeGrow(t);
    t.field("finalScale", static_cast<engine::Vec3 T::*>(&UI_Anim_ControllableGrowSiren::finalScale))
        .op("ShowItem", static_cast<void (T::*)()>(&UI_Anim_ControllableGrowSiren::ShowItem))
        .op("HideItem", static_cast<void (T::*)()>(&UI_Anim_ControllableGrowSiren::HideItem));
}

} // namespace game
