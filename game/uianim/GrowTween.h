#pragma once
// GrowTween: what the growing members of the UI tween family share — the editor-set curve,
// durations and delay, the scale captured at scene start, `DoneAnim`, and the grow itself on real
// time (so it plays while the game is paused).
//
//   slideCurve / time / waittime / returntime   editor-set (returntime is never read)
//   DoneAnim           true from the end of a completed grow until the next HideItem
//   initialScale()     the local scale at scene start
//   growIn(to)         a routine: waits `waittime` real seconds, grows to `to`, sets DoneAnim
//   snapBack()         the common end of HideItem: initial scale at once, DoneAnim false

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class GrowTween : public engine::Component {
public:
    /// Maps the tween's progress 0..1 to a weight.
    engine::AnimationCurve slideCurve;
    /// Seconds of a grow.
    float time = 0;
    /// Real seconds between ShowItem and the start of the grow.
    float waittime = 0;
    /// Seconds; part of the record, nothing reads it.
    float returntime = 0;
    /// Not saved with the scene.
    bool DoneAnim = false;

    engine::Vec3 initialScale() const { return initialScale_; }

    void onFirstPass() override;

    /// Adds the shared fields to a member's table.
    template <class T> static void describeGrow(engine::TypeBuilder<T>& t);

protected:
    /// The tween step from `from` to `to` on the local scale, all three components.
    engine::Routine grow(engine::Vec3 from, engine::Vec3 to);
    engine::Routine growIn(engine::Vec3 to);
    void snapBack();

private:
    engine::Vec3 initialScale_{1, 1, 1};
};

template <class T>
void GrowTween::describeGrow(engine::TypeBuilder<T>& t) {
    t.field("slideCurve", static_cast<engine::AnimationCurve T::*>(&GrowTween::slideCurve))
        .field("time", static_cast<float T::*>(&GrowTween::time))
        .field("waittime", static_cast<float T::*>(&GrowTween::waittime))
        .field("returntime", static_cast<float T::*>(&GrowTween::returntime));
}

} // namespace game
