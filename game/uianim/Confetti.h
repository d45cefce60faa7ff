#pragma once
// Confetti: the success window's three confetti bursts, each made by activating its object and
// given a light haptic pulse — on real time, so they play while the game is paused.
//
//   ShowConfetti()   starts ConfettiBlast: `startTime`, burst 1, `waitTimeConfettii1`, burst 2,
//                    `waitTimeConfettii2`, burst 3. Before each burst the level controller's
//                    startingNewScene is read afresh: once a scene switch has begun no burst or
//                    pulse follows (the waits still run out).
//   HideConfetti()   deactivates the three bursts (the level controller calls it as it leaves)
//
// A burst left unset is skipped and said once; a level without a controller bursts as usual.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}

namespace game {

class Confetti : public engine::Component {
public:
    /// Real seconds before the first burst.
    float startTime = 0;
    /// Real seconds between the first and the second burst.
    float waitTimeConfettii1 = 0;
    /// Real seconds between the second and the third burst.
    float waitTimeConfettii2 = 0;

    void ShowConfetti();
    void HideConfetti();

    static void describe(engine::TypeBuilder<Confetti>& t);

private:
    engine::Routine ConfettiBlast();
    void burst(engine::Ref<engine::GameObject>& confetti);
    engine::Ref<engine::GameObject> confetti1_, confetti2_, confetti3_;
    ContentWarning missing_;
};

} // namespace game
