#pragma once
// cannon: the tank's cannon on a vehicle root. Each press fires a shell from the child "Body" at the body's angle; gravity then bends its path.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class cannon final : public engine::Component {
public:
    engine::TemplateRef cannonObj;
    /// Its world position is where the projectile appears.
    engine::Ref<engine::GameObject> cannonObjInstantiatePos;
    /// World units per second; negated when the scene starts for a launcher facing left.
    float cannonVelocity = 0;

    void onSecondPass() override;
    void createcannon();

    static void describe(engine::TypeBuilder<cannon>& t);
};

} // namespace game
