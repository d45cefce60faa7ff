#pragma once
// JackHammer: the bit of a jackhammer. While `startAction` is on it jumps, `actionSpeed` times a
// game second, to one of five depths below its mount; stopped, it stays at its last depth. The
// action button switches it; the breakable stones read it.

#include "engine/core/Component.h"

#include <array>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class JackHammer final : public engine::Component {
public:
    /// Strokes per game second.
    float actionSpeed = 1;
    bool startAction = false;
    /// The bit's local y depths.
    std::array<float, 5> randomPos{-1.0f, -1.25f, -1.5f, -1.75f, -2.0f};

    void onSecondPass() override;
    /// One stroke: to a random depth while running.
    void drillMovement();

    static void describe(engine::TypeBuilder<JackHammer>& t);
};

} // namespace game
