#pragma once
// torpedo: the submarine's torpedo bay on a vehicle root. Each press fires a torpedo from "Body/TorpedoBay" straight up, however the submarine lies.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class torpedo final : public engine::Component {
public:
    engine::TemplateRef torpedoObj;
    /// Its world position is where the projectile appears.
    engine::Ref<engine::GameObject> torpedoObjInstantiatePos;
    /// World units per second; a mirrored submarine's torpedoes go up all the same.
    float torpedoVelocity = 0;

    void createtorpedo();

    static void describe(engine::TypeBuilder<torpedo>& t);
};

} // namespace game
