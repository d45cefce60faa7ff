#pragma once
// Load_Level_Loadingwindow: a button's way to another scene behind a loading screen. The click
// sounds, then all audio pauses, `LoadingAnimation` shows and the scene loads in the background;
// it replaces this one once the load is nearly done, the loading bar is full (a filler such as
// loadingBarLevel fills it) and `levelWaitTime` more seconds have passed. Only the first call
// counts — unless the scene cannot be loaded: then the loading screen goes and audio comes back,
// so the player may try again.
//
// The click is heard only while sound effects are on.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace engine {
class AudioSource;
class Image;
struct SceneLoad;
template <class T> class TypeBuilder;
}

namespace game {

class Load_Level_Loadingwindow final : public engine::Component {
public:
    engine::Ref<engine::GameObject> LoadingAnimation;
    engine::Ref<engine::Image> loadingbar;
    float levelWaitTime = 0; ///< seconds
    engine::Ref<engine::AudioSource> click;
    std::shared_ptr<engine::SceneLoad> load;
    bool loadingstarted = false;
    bool loadingdisplayed = false;

    void LoadLevel(std::string level);

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<Load_Level_Loadingwindow>& t);

private:
    engine::Routine clickThenLoad(std::string level);
    engine::Routine loadBehindLoadingScreen(std::string level);
    void findClick();
};

} // namespace game
