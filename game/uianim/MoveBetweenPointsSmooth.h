#pragma once
// MoveBetweenPointsSmooth: shuttles the object between the world positions of `pointA` and
// `pointB`, easing in and out over `moveDuration` game seconds a leg and resting `waitTime` at
// each end; it faces its way (negative x scale on the way back). Each leg aims at where its end
// marker stood when the leg began, so markers that move are followed leg by leg.
//
// Without both markers it stays where it is (said once); a duration of 0 makes each leg a jump.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}

namespace game {

class MoveBetweenPointsSmooth : public engine::Component {
public:
    engine::Ref<engine::GameObject> pointA;
    engine::Ref<engine::GameObject> pointB;
    /// Seconds per leg.
    float moveDuration = 2;
    /// Seconds of rest at each end.
    float waitTime = 2;

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<MoveBetweenPointsSmooth>& t);

private:
    engine::Routine rest();
    bool markersSet();
    engine::Vec3 startPoint_, endPoint_, originalScale_{1, 1, 1};
    engine::RuntimeOnly<float> t_;
    bool goingToB_ = true;
    engine::RuntimeOnly<bool> isWaiting_;
    ContentWarning badContent_;
};

} // namespace game
