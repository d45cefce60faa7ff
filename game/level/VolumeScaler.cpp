/*
 * Rescales the object's audio volume in place, so 0.6 with a factor of 1.5 becomes 0.4; without a
 * source nothing happens.
 */
#include "game/level/VolumeScaler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "game/level/VolumeFactor.h"

namespace game {

void VolumeScaler::describe(engine::TypeBuilder<VolumeScaler>&) {}

void VolumeScaler::onSecondPass() {
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->volume /= volumeLevelFactor();
}

} // namespace game
