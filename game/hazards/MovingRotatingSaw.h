#pragma once
// MovingRotatingSaw: a saw riding on a moving platform; at start it shows the frame that matches
// the platform's axis of travel and hides the other.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class movingPlatform;

class MovingRotatingSaw final : public engine::Component {
public:
    /// The platform that carries the saw.
    engine::Ref<movingPlatform> movindPlatformscript;
    engine::Ref<engine::GameObject> horizontalFrame;
    engine::Ref<engine::GameObject> verticalFrame;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<MovingRotatingSaw>& t);
};

} // namespace game
