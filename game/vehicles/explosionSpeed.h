#pragma once
// explosionSpeed: an explosion effect (a vehicle's explosion object or a spawned explosion).
// When it starts it plays its sound, runs its animation at 2.5 times speed, shakes the level
// camera, and removes its own object once the animation is over; a vehicle's explosion holder
// waits for exactly that.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class explosionSpeed final : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;

    static constexpr float kPlaybackSpeed = 2.5f;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<explosionSpeed>& t);
};

} // namespace game
