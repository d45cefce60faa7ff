#pragma once
// weather_Sound: the weather loop on the audio source of its object. It follows the music setting
// ("musicStatus"), not the sound setting, within a frame of a change; it is silent under water
// and once an end window or the credits are up.

#include "engine/audio/AudioSource.h"
#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/prefs/CachedPref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class weather_Sound final : public engine::Component {
public:
    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<weather_Sound>& t);

private:
    engine::CachedPref music_{"musicStatus"};
    engine::KeptComponent<engine::AudioSource> source_; // beside it, asked every frame
};

} // namespace game
