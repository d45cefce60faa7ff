/*
 * Guards and runs one scene change at a time: begin takes the switch, load starts loading, and
 * loading is polled until it ends. Only a failure, seen by loading, frees the switch again.
 */
#include "game/frontend/SceneSwitch.h"

#include "engine/Engine.h"
#include "engine/render/Animator.h"

namespace game {

bool SceneSwitch::begin() {
    if (running_) return false;
    running_ = true;
    // Forgets an earlier failed load, so failed() is false until the new one fails.
    load_.reset();
    return true;
}

void SceneSwitch::load(const std::string& scene) { load_ = engine::scenes().loadAsync(scene); }

bool SceneSwitch::loading() {
    if (!load_) return false;
    if (load_->failed) {
        running_ = false;
        return false;
    }
    return !load_->done;
}

bool SceneSwitch::failed() const { return load_ && load_->failed; }

engine::Routine SceneSwitch::fadeOutAndLoad(engine::Ref<engine::Animator> fade, std::string scene) {
    fadeOut(fade.get());
    // Gives the fade half a second to play before loading starts.
    co_await engine::seconds(0.5);
    load(scene);
    while (loading()) co_await engine::nextFrame();
    if (failed()) fadeIn(fade.get());
}

void SceneSwitch::fadeOut(engine::Animator* fade) {
    if (fade) fade->setBool("startfadein", true);
}

void SceneSwitch::fadeIn(engine::Animator* fade) {
    if (!fade) return;
    fade->setBool("startfadein", false);
    fade->setBool("startfadeout", true);
}

} // namespace game
