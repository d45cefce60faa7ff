#pragma once
// bomb: explodes when an enemy (tag "enemy" or "running_enemy") or an object on physics layer 10
// enters it, showing its child "Bomb Explosion". Every such entry repeats the explosion steps.

#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class bomb final : public engine::Component, public engine::CollisionListener {
public:
    void onTriggerEnter(engine::Collider2D& other) override;

    static void describe(engine::TypeBuilder<bomb>& t);
};

} // namespace game
