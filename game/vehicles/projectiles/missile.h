#pragma once
// missile: the missile launcher on a vehicle root. Each press fires a missile along the child "MainArm"; the arm steers every missile in flight.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class missile final : public engine::Component {
public:
    engine::TemplateRef missileObj;
    /// Its world position is where the projectile appears.
    engine::Ref<engine::GameObject> missileObjInstantiatePos;
    /// World units per second; negated when the scene starts for a launcher facing left.
    float missileVelocity = 0;

    void onSecondPass() override;
    void createMissile();

    static void describe(engine::TypeBuilder<missile>& t);
};

} // namespace game
