#pragma once
// Volcanorock: a burning rock held in place until its fire is put out; then it falls and cools to
// grey over 1.5 game seconds. A rock without a Fire never changes.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RigidBody2D;
class SpriteRenderer;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class Fire;

class Volcanorock final : public engine::Component {
public:
    engine::Ref<engine::RigidBody2D> rb;
    engine::Ref<Fire> fireScript;
    engine::Ref<engine::SpriteRenderer> r;
    /// The rock has been released.
    bool started = false;
    /// Game seconds of cooling so far.
    float timer = 0;
    engine::Color startColor = engine::Color::white();
    /// The cooled colour; its alpha is the sprite's at start.
    engine::Color targetColor{0.5471698f, 0.5471698f, 0.5471698f, 1};
    /// Game seconds of cooling.
    static constexpr float duration = 1.5f;

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<Volcanorock>& t);
};

} // namespace game
