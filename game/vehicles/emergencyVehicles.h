#pragma once
// emergencyVehicles: on an emergency vehicle's root. Its siren sounds while this vehicle is the
// active one and sound is on; the end and credits windows mute it.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class emergencyVehicles final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> emergencySound;

    void onFrame() override;

    static void describe(engine::TypeBuilder<emergencyVehicles>& t);
};

} // namespace game
