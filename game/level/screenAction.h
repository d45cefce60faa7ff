#pragma once
// screenAction: the camera shake on "GameController". A shake walks the level camera randomly
// from frame to frame for a time, then puts it back where the shake began (the background layers
// take neither the walk nor the jump back); a zoom that starts meanwhile ends the shake at once,
// and while the game is paused the camera keeps still.
//
//   Shake(duration, magnitude)   the shake routine (game seconds, world units); start it on this component
//   explosionShake()             a shake of 0.3 s and 0.05 units, for bindings in scenes and animations
//   screenshaking                set while a shake runs (the parallax passes no movement on meanwhile)

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class screenAction final : public engine::Component {
public:
    bool screenshaking = false;
    /// The level camera "Main Camera", which carries the level controller.
    engine::Ref<engine::GameObject> gamecamera;

    /// The shake every explosion gives.
    static constexpr float kExplosionDuration = 0.3f, kExplosionMagnitude = 0.05f;

    engine::Routine Shake(float duration, float magnitude);
    void explosionShake();

    static void describe(engine::TypeBuilder<screenAction>& t);
};

} // namespace game
