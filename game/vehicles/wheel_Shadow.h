#pragma once
// wheel_Shadow: a wheel's shadow sprite turns with its wheel.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class wheel_Shadow final : public engine::Component {
public:
    engine::Ref<engine::GameObject> wheelToFollow;

    void onFrame() override;

    static void describe(engine::TypeBuilder<wheel_Shadow>& t);
};

} // namespace game
