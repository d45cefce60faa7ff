/*
 * Adds each frame's delta time to two double counters and mirrors them into the public float
 * figures, which are what gets saved. Every entry point that counts or saves on an engine event
 * first checks that this object is the one in Instance, so a duplicate neither adds time nor
 * overwrites the stored figures.
 */
#include "game/services/GameplayTimeTotalr.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"

#include <cmath>

namespace game {

engine::Ref<GameplayTimeTotalr> GameplayTimeTotalr::Instance;

void GameplayTimeTotalr::describe(engine::TypeBuilder<GameplayTimeTotalr>& t) {
    t.op("LoadTime", &GameplayTimeTotalr::LoadTime)
        .op("SaveTime", &GameplayTimeTotalr::SaveTime)
        .op("ResetTimer", &GameplayTimeTotalr::ResetTimer);
}

void GameplayTimeTotalr::LoadTime() {
    TimePlayedTotal = engine::prefs().getFloat("GameplayTimeTotal");
    TimePlayedSession = 0;
    total_ = TimePlayedTotal;
    session_ = 0;
}

void GameplayTimeTotalr::SaveTime() {
    takeOverWrittenFigures();
    engine::PrefStore& prefs = engine::prefs();
    prefs.setFloat("GameplayTimeTotal", TimePlayedTotal);
    prefs.setFloat("GameplayTimeSession", TimePlayedSession);
    prefs.save();
}

int GameplayTimeTotalr::GetTotalTimeSeconds() const { return static_cast<int>(std::floor(TimePlayedTotal)); }
int GameplayTimeTotalr::GetSessionTimeSeconds() const { return static_cast<int>(std::floor(TimePlayedSession)); }

void GameplayTimeTotalr::ResetTimer() {
    TimePlayedTotal = TimePlayedSession = 0;
    total_ = session_ = 0;
    engine::PrefStore& prefs = engine::prefs();
    prefs.setFloat("GameplayTimeTotal", 0);
    prefs.setFloat("GameplayTimeSession", 0);
    prefs.save();
}

// A float that no longer equals its rounded double was written from outside, so the double adopts
// it: with total_ at 100.02 and TimePlayedTotal set to 50, counting goes on from 50. When they
// match, the double keeps its finer fraction.
void GameplayTimeTotalr::takeOverWrittenFigures() {
    if (TimePlayedTotal != static_cast<float>(total_)) total_ = TimePlayedTotal;
    if (TimePlayedSession != static_cast<float>(session_)) session_ = TimePlayedSession;
}

void GameplayTimeTotalr::onFirstPass() {
    if (Instance && !isTheTracker()) {
        engine::world().destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::world().dontDestroyOnLoad(gameObject());
    // Must come before the save timer starts; a save made first would replace the stored total
    // with 0.
    LoadTime();
    startTimer([this] { SaveTime(); }, 0, 1);
}

void GameplayTimeTotalr::onFrame() {
    if (!isTheTracker()) return;
    takeOverWrittenFigures();
    const float dt = engine::clock().deltaTime();
    total_ += dt;
    session_ += dt;
    TimePlayedTotal = static_cast<float>(total_);
    TimePlayedSession = static_cast<float>(session_);
}

void GameplayTimeTotalr::onApplicationPause(bool paused) {
    if (paused && isTheTracker()) SaveTime();
}

void GameplayTimeTotalr::onApplicationQuit() {
    if (isTheTracker()) SaveTime();
}

} // namespace game
