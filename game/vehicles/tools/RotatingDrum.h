#pragma once
// RotatingDrum: the stripe that sweeps down a cement mixer's drum while its nozzle pours, so the
// drum looks as if it turns. Each sweep runs from `verMax` to `verMin` in `timeDuration` seconds
// and jumps back; the stripe is largest and opaque at local y 0, smallest and faintest
// (`minAlpha`) at the ends. Stopped, it stays where it is.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class cement_mixer_script;

class RotatingDrum final : public engine::Component {
public:
    /// Local y at the start of a sweep.
    float verMax = 0.5f;
    /// Local y at the end of a sweep.
    float verMin = -0.5f;
    float scaleMax = 1;
    float scaleMin = 0.5f;
    /// Seconds per sweep.
    float timeDuration = 1;
    float minAlpha = 0.2f;
    /// The nozzle whose pouring turns the drum.
    engine::Ref<cement_mixer_script> cementScript;
    /// Sweep phase; the first sweep starts half-way.
    float MWSlerp = 0.5f;
    float yPos = 0;
    float localRatio = 0;
    float tempScale = 0;
    float tempAlpha = 0;

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<RotatingDrum>& t);
};

} // namespace game
