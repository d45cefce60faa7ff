#pragma once
// PhysicsCollisionIgnore: the collider on its object and `targetIgnore`'s never touch, for the
// rest of the scene.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PhysicsCollisionIgnore final : public engine::Component {
public:
    engine::Ref<engine::GameObject> targetIgnore;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<PhysicsCollisionIgnore>& t);
};

} // namespace game
