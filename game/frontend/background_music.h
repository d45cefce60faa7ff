#pragma once
// background_music: plays the menu music on its own object's audio source, keeps the object
// across scene loads and mutes it while music is off ("musicStatus" 1; any value other than 0
// and 1 leaves the mute as it is).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}

namespace game {

class background_music final : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audiosource;

    void onFirstPass() override;
    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<background_music>& t);

private:
    void applyMute();
};

} // namespace game
