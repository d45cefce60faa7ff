#pragma once
// PositionTween: what the sliding members of the UI tween family share — the editor-set slide
// (curve, shown position, durations, delay), the hidden position captured at scene start, and
// the slide between the two on the UI rectangle's anchored position.
//
//   slideCurve / finalPosition / time / waittime / returntime   editor-set
//   initialPosition()     the anchored position at scene start (z 0)
//   slide(from, to, d, c) a routine: the tween step writing the anchored position (x, y)

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/uianim/Tween.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PositionTween : public engine::Component {
public:
    /// Maps the tween's progress 0..1 to a weight.
    engine::AnimationCurve slideCurve;
    /// The shown anchored position, canvas units; z is ignored.
    engine::Vec3 finalPosition;
    /// Seconds of the show slide.
    float time = 0;
    /// Seconds between the show request and the start of the slide.
    float waittime = 0;
    /// Seconds (the hide slide's duration, or the return delay of UI_Anim).
    float returntime = 0;

    engine::Vec3 initialPosition() const { return initialPosition_; }

    void onFirstPass() override;

    /// Adds the shared fields to a member's table.
    template <class T> static void describeSlide(engine::TypeBuilder<T>& t);

protected:
    engine::Routine slide(engine::Vec3 from, engine::Vec3 to, float duration, TweenClock clock);

private:
    engine::Vec3 initialPosition_;
};

template <class T>
void PositionTween::describeSlide(engine::TypeBuilder<T>& t) {
    t.field("slideCurve", static_cast<engine::AnimationCurve T::*>(&PositionTween::slideCurve))
        .field("finalPosition", static_cast<engine::Vec3 T::*>(&PositionTween::finalPosition))
        .field("time", static_cast<float T::*>(&PositionTween::time))
        .field("waittime", static_cast<float T::*>(&PositionTween::waittime))
        .field("returntime", static_cast<float T::*>(&PositionTween::returntime));
}

} // namespace game
