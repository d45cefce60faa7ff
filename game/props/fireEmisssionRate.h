#pragma once
// fireEmisssionRate: on a flame emitter of a fire. Remembers the emitter's full output when the
// scene starts, so the fire can scale it by its strength; a strength of 0 or less leaves the
// flame at no output rather than a negative one.

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class fireEmisssionRate final : public engine::Component {
public:
    /// The emitter's rate over time at start, particles per second.
    float initEmissionRate = 0;
    /// The emitter's maximum particle count at start.
    float maxParticles = 0;

    void onSecondPass() override;
    /// Rate and maximum count at `strength` times their full values (the count truncated).
    void scaleTo(float strength);

    static void describe(engine::TypeBuilder<fireEmisssionRate>& t);
};

} // namespace game
