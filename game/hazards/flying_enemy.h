#pragma once
// flying_enemy: on a flying enemy whose flight and attack are its animation; the animation event
// activatecollider switches its attack collider `col` on.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class flying_enemy final : public engine::Component {
public:
    engine::Ref<engine::Collider2D> col;

    void activatecollider();

    static void describe(engine::TypeBuilder<flying_enemy>& t);
};

} // namespace game
