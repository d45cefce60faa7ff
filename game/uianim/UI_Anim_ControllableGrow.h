#pragma once
// UI_Anim_ControllableGrow: grows a UI element in from its scene-start scale and snaps it back.
//
//   ShowItem()   starts a grow to `finalScale` and keeps its handle (an earlier grow runs on)
//   HideItem()   stops the kept grow, snaps to the initial scale, DoneAnim false

#include "engine/core/Object.h"
#include "game/uianim/GrowTween.h"

namespace game {

class UI_Anim_ControllableGrow final : public GrowTween {
public:
    /// The grown local scale.
    engine::Vec3 finalScale{1, 1, 1};

    void ShowItem();
    void HideItem();

    static void describe(engine::TypeBuilder<UI_Anim_ControllableGrow>& t);

private:
    void StopAllAnimations();
    engine::RuntimeOnly<engine::RoutineHandle> showRoutine_;
};

} // namespace game
