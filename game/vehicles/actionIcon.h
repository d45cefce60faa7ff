#pragma once
// actionIcon: on each action button, the icons it can show, one per tool. The control layout
// shows one of them and hides the rest; a torpedo tool shows the missile icon.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <array>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class actionIcon final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Hook;
    engine::Ref<engine::GameObject> Magnet;
    engine::Ref<engine::GameObject> Drill;
    engine::Ref<engine::GameObject> Saw;
    engine::Ref<engine::GameObject> Jackhammer;
    engine::Ref<engine::GameObject> Screw;
    engine::Ref<engine::GameObject> Water;
    engine::Ref<engine::GameObject> Concrete;
    engine::Ref<engine::GameObject> Asphalt;
    engine::Ref<engine::GameObject> Missile;
    engine::Ref<engine::GameObject> CannonBall;

    /// The eleven icons in tool order (Hook first, CannonBall last).
    std::array<const engine::Ref<engine::GameObject>*, 11> icons() const {
        return {&Hook, &Magnet, &Drill, &Saw, &Jackhammer, &Screw, &Water, &Concrete, &Asphalt, &Missile, &CannonBall};
    }

    static void describe(engine::TypeBuilder<actionIcon>& t);
};

} // namespace game
