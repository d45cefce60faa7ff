#pragma once
// DampedXYOscillation: wobbles the object around its scene-start local position on a spiral that
// decays by exp(-damping × t): x by sin, y by cos (so it jumps up by `amplitudeY` at once and
// spirals back), on game time, for ever.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class DampedXYOscillation : public engine::Component {
public:
    /// Local units.
    float amplitudeX = 3;
    /// Local units.
    float amplitudeY = 2;
    /// Cycles per second.
    float frequency = 1;
    /// Per second.
    float damping = 0.1f;

    void onSecondPass() override { startPosition_ = transform().localPosition(); }
    void onFrame() override;

    static void describe(engine::TypeBuilder<DampedXYOscillation>& t);

private:
    engine::Vec3 startPosition_;
    engine::RuntimeOnly<float> time_;
};

} // namespace game
