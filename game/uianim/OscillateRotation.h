#pragma once
// OscillateRotation: swings the object about z between `angleA` and `angleB` (world degrees),
// easing in and out over `duration` game seconds, resting `pauseTime` at each end. The first swing
// starts at `angleA` whatever the object's angle was; at time scale 0 it stands still. A duration
// of 0 makes each swing a jump (and is said once).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class OscillateRotation : public engine::Component {
public:
    /// Degrees.
    float angleA = -30;
    /// Degrees.
    float angleB = 30;
    /// Seconds per swing.
    float duration = 2;
    /// Seconds of rest at each end.
    float pauseTime = 2;

    void onFrame() override;

    static void describe(engine::TypeBuilder<OscillateRotation>& t);

private:
    engine::Routine rest();
    engine::RuntimeOnly<float> t_;
    bool goingToB_ = true;
    engine::RuntimeOnly<bool> isWaiting_;
    ContentWarning badContent_;
};

} // namespace game
