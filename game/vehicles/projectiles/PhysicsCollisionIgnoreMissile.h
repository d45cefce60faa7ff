#pragma once
// PhysicsCollisionIgnoreMissile: on a projectile template. Once fired, its parent is the part that
// launched it; from then on the two never collide, so the shot leaves through its own gun.

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PhysicsCollisionIgnoreMissile final : public engine::Component {
public:
    void onSecondPass() override;

    static void describe(engine::TypeBuilder<PhysicsCollisionIgnoreMissile>& t);
};

} // namespace game
