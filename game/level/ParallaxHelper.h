#pragma once
// ParallaxHelper: lays background pieces side by side when the scene starts — piece i at i + offset
// widths of the first piece's sprite from its parent's origin, each keeping its own height and depth.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class ParallaxHelper final : public engine::Component {
public:
    /// The pieces, each with a sprite renderer; the first one's width spaces them all.
    std::vector<engine::Ref<engine::GameObject>> backObjects;
    /// Whole widths the row is shifted by.
    int offset = 0;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<ParallaxHelper>& t);
};

} // namespace game
