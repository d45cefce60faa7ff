#pragma once
// cinema_UI_Anim_Controllable: one letterbox bar of the level intro. It holds over the picture
// for `waittime` game seconds (cut short by a tap on the intro), then slides to `finalPosition`
// along `slideCurve` over `time` game seconds; 0.3 s into the slide the intro counts as complete.
//
//   ShowObject          the hold-then-slide routine (started by cinema_effect and by ShowItem)
//   ShowMissionWindow   the routine that marks the intro complete on the level controller
//   ShowItem / HideItem scene bindings: slide again from the covering position / jump away at once
//
// Everything runs on game time, so a pause holds the bar where it is.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
class RectTransform;
} // namespace engine

namespace game {

class cinema_UI_Anim_Controllable final : public engine::Component {
public:
    /// Eases the slide: progress 0..1 to a weight.
    engine::AnimationCurve slideCurve;
    /// Canvas units: the anchored position once slid away (x and y used).
    engine::Vec3 finalPosition;
    /// Canvas units: the covering position, taken from the bar when the scene starts.
    engine::Vec3 initialPosition;
    /// Seconds of the slide.
    float time = 0;
    /// Seconds the bar holds before it slides; 0 after a skip.
    float waittime = 0;
    /// Seconds; kept with the record, read by nothing.
    float returntime = 0;

    void ShowItem();
    void HideItem();
    engine::Routine ShowObject();
    engine::Routine ShowMissionWindow();

    void onFirstPass() override;

    static void describe(engine::TypeBuilder<cinema_UI_Anim_Controllable>& t);

private:
    engine::RectTransform* rect() const;
};

} // namespace game
