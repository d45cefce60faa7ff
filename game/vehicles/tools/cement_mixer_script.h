#pragma once
// cement_mixer_script: a pour nozzle (water, concrete or asphalt) on an object with a particle
// emitter. `pour` switches the emitter between 0 and 1000 particles a second; an emitter the scene
// set to any other rate is left alone. The action button switches `pour`; the destruction clears it.
//
//   PourVibration()   a light pulse while pouring; for the scene to call

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class cement_mixer_script final : public engine::Component {
public:
    bool pour = false;

    /// Particles per second while pouring.
    static constexpr float kPourRate = 1000;

    void onFrame() override;
    void PourVibration();

    static void describe(engine::TypeBuilder<cement_mixer_script>& t);
};

} // namespace game
