#pragma once
// flamethrower: a flame jet that fires every `flameInterval` game seconds (skipped while the game
// is paused). Its flame animation, started by the trigger "flamestart", switches the jet's box
// collider on and off and plays its sound through its events.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class flamethrower final : public engine::Component {
public:
    /// Firing period, game seconds.
    int flameInterval = 0;
    /// The jet's animator, taken at start.
    engine::Ref<engine::Animator> anim;

    void PlayFlame();
    // Animation events of the flame.
    void ActivateCollider();
    void DeactivateCollider();
    void PlayFlameSound();

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<flamethrower>& t);

private:
    void enableCollider(bool on);
};

} // namespace game
