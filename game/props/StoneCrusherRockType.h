#pragma once
// StoneCrusherRockType: marks a rock that the crushing vehicles grind (no fields).

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class StoneCrusherRockType final : public engine::Component {
public:
    static void describe(engine::TypeBuilder<StoneCrusherRockType>&) {}
};

} // namespace game
