#pragma once
// VolumeScaler: divides the volume of the audio source on its object by the global volume factor
// once, when the scene starts.

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class VolumeScaler final : public engine::Component {
public:
    void onSecondPass() override;

    static void describe(engine::TypeBuilder<VolumeScaler>& t);
};

} // namespace game
