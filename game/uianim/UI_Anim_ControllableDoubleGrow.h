#pragma once
// UI_Anim_ControllableDoubleGrow: grows a UI element in two phases — from its scene-start scale to
// `IntermediateScale`, then at once to `FinalScale`, each over `time` — and snaps it back.
//
//   ShowItem()   after `waittime` real seconds, phase 1; its end starts phase 2 (no wait)
//   HideItem()   stops both phases, snaps to the initial scale, DoneAnim false
//
// DoneAnim becomes true when phase 2 ends; the next button's pulse waits for it.

#include "engine/core/Object.h"
#include "game/uianim/GrowTween.h"

namespace game {

class UI_Anim_ControllableDoubleGrow final : public GrowTween {
public:
    /// Local scale at the end of phase 1.
    engine::Vec3 IntermediateScale{1, 1, 1};
    /// Local scale at the end of phase 2.
    engine::Vec3 FinalScale{1, 1, 1};

    void ShowItem();
    void HideItem();

    static void describe(engine::TypeBuilder<UI_Anim_ControllableDoubleGrow>& t);

private:
    engine::Routine phaseOne();
    engine::Routine phaseTwo();
    void StopAllAnimations();
    engine::RuntimeOnly<engine::RoutineHandle> phaseOne_;
    engine::RuntimeOnly<engine::RoutineHandle> phaseTwo_;
};

} // namespace game
