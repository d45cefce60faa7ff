/*
 * Plays the click, then loads a scene in the background while a loading screen covers this one.
 * LoadLevel starts clickThenLoad, which waits out the click before it pauses audio and hands over
 * to loadBehindLoadingScreen. Once set, `loadingstarted` blocks further calls and is cleared only
 * when the load fails.
 */
#include "game/frontend/Load_Level_Loadingwindow.h"

#include "engine/assets/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace game {

void Load_Level_Loadingwindow::describe(engine::TypeBuilder<Load_Level_Loadingwindow>& t) {
    t.field("LoadingAnimation", &Load_Level_Loadingwindow::LoadingAnimation)
        .field("loadingbar", &Load_Level_Loadingwindow::loadingbar)
        .field("levelWaitTime", &Load_Level_Loadingwindow::levelWaitTime)
        .op("LoadLevel", &Load_Level_Loadingwindow::LoadLevel);
}

void Load_Level_Loadingwindow::findClick() {
    engine::GameObject* object = engine::world().find("click");
    click = object ? object->getComponent<engine::AudioSource>() : nullptr;
}

void Load_Level_Loadingwindow::onSecondPass() { findClick(); }

void Load_Level_Loadingwindow::onFrame() {
    findClick();
    // A nonzero stored value mutes the click, 0 lets it sound; reading it each frame picks up a
    // changed setting.
    if (click) click->mute = engine::prefs().getInt("soundStatus") != 0;
}

void Load_Level_Loadingwindow::LoadLevel(std::string level) {
    if (loadingstarted) return;
    startRoutine(clickThenLoad(std::move(level)));
}

engine::Routine Load_Level_Loadingwindow::clickThenLoad(std::string level) {
    loadingstarted = true;
    float clickLength = 0;
    if (click) {
        click->play();
        if (click->clip) clickLength = click->clip->length();
    }
    // Audio pauses only after the clip's length, or the click would be cut off; without a source
    // or clip the wait is 0 seconds.
    co_await engine::seconds(clickLength);
    engine::Audio::setPaused(true);
    startRoutine(loadBehindLoadingScreen(std::move(level)));
}

engine::Routine Load_Level_Loadingwindow::loadBehindLoadingScreen(std::string level) {
    engine::Audio::setPaused(true);
    if (LoadingAnimation) LoadingAnimation->setActive(true);
    load = engine::scenes().loadAsync(level);
    // Holds the loaded scene back until the bar is full and the extra wait is over.
    load->allowActivation = false;
    while (!load->failed && !(load->progress >= 0.9f && loadingbar && loadingbar->fillAmount() >= 1))
        co_await engine::nextFrame();
    if (!load->failed) {
        co_await engine::seconds(levelWaitTime);
        load->allowActivation = true;
        while (!load->done && !load->failed) co_await engine::nextFrame();
    }
    if (!load->failed) co_return;
    // The scene manager has said why the scene cannot be loaded; a loading screen left up would
    // hold the player there for ever.
    if (LoadingAnimation) LoadingAnimation->setActive(false);
    // Undoes both the pause and the lock, so a later LoadLevel starts afresh.
    engine::Audio::setPaused(false);
    loadingstarted = false;
}

} // namespace game
