#pragma once
// fireCollider: a box collider that shrinks with a fire towards its bottom edge, and is switched
// off once the fire is out.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class Fire;

class fireCollider final : public engine::Component {
public:
    /// The fire it follows.
    engine::Ref<Fire> fireScript;
    engine::Ref<engine::BoxCollider2D> box;
    /// The box's size and offset at start, world units.
    engine::Vec2 initialSize;
    engine::Vec2 initialOffset;

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<fireCollider>& t);
};

} // namespace game
