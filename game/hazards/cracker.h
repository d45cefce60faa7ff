#pragma once
// cracker: a firecracker that explodes when the object "Bunny" enters it, showing its child
// "Air Explosion".

#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class cracker final : public engine::Component, public engine::CollisionListener {
public:
    void onTriggerEnter(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<cracker>& t);
};

} // namespace game
