#pragma once
// SceneSwitch: the latch and the load of a front-end scene switch. A second tap or back press
// while a switch runs starts nothing (two loads of one scene would both activate). A load that
// fails (missing or broken scene: the scene manager has logged why) frees the latch, and the
// caller brings its screen back, so nothing waits on black or on the loading bar for good.
//
//   begin()        false while a switch runs; otherwise takes the latch
//   load(scene)    starts the asynchronous load (it activates as soon as it is read)
//   loading()      true until the scene is active or the load has failed
//   failed()       the load failed; the latch is free again
//
//   fadeOutAndLoad(fade, scene)  the routine of a plain switch: to black, half a second, the load;
//                                back from black when it fails
//   fadeOut / fadeIn(animator)   the fade object's "startfadein" (to black) and its way back

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
struct SceneLoad;
}

namespace game {

class SceneSwitch {
public:
    bool begin();
    bool running() const { return running_; }
    void load(const std::string& scene);
    bool loading();
    bool failed() const;

    engine::Routine fadeOutAndLoad(engine::Ref<engine::Animator> fade, std::string scene);

    static void fadeOut(engine::Animator* fade);
    static void fadeIn(engine::Animator* fade);

private:
    bool running_ = false;
    std::shared_ptr<engine::SceneLoad> load_;
};

} // namespace game
