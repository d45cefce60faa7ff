/*
 * A repeating callback drives the clock: each tick lowers missiontime, writes the label and, near
 * the end, adds sound and haptics. onSecondPass has to run first, as it takes the label and the
 * limit and starts the timer. The failure itself is handed to GameScript.
 */
#include "game/missions/timer.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Label.h"
#include "game/level/GameScript.h"
#include "game/level/Haptic.h"
#include "game/level/LevelLookup.h"
#include "game/missions/MissionLookup.h"
#include "game/missions/Mission_Control.h"

#include <cstdio>

namespace game {

void timer::describe(engine::TypeBuilder<timer>& t) {
    t.field("missiontime", &timer::missiontime)
        .field("warning", &timer::warning)
        .field("gameOverDisplayed", &timer::gameOverDisplayed);
    t.op("displaytime", &timer::displaytime).op("gameOverSequence", &timer::gameOverSequence);
}

void timer::onSecondPass() {
    text = gameObject().getComponent<engine::Label>();
    if (Mission_Control* record = missionRecord(); record && record->hastime) missiontime = record->MissionTime;
    // The string matches the op registered in describe, so a rename has to change both.
    startTimer("displaytime", 0, 1);
}

void timer::displaytime() {
    GameScript* level = levelController();
    if (level && (level->MissionSuccessfulDisplayed || level->MissionFailedDisplayed)) return;
    // A clock with no time left stops here before touching the label, and missiontime never drops
    // below 0 by ticking.
    if (missiontime < 1) return;
    missiontime -= 1;
    if (text) {
        char shown[32];
        // The value is already lowered: 125 becomes 124, which gives 2 and 4 and is shown as
        // 02:04.
        std::snprintf(shown, sizeof shown, "%02d:%02d", missiontime / 60, missiontime % 60);
        text->text = shown;
    }
    if (missiontime > 10) return;
    if (engine::prefs().getInt("soundStatus") == 0)
        if (auto* tick = gameObject().getComponent<engine::AudioSource>()) tick->play();
    hapticPulse(platform::HapticKind::Selection);
    if (missiontime == 1 && !gameOverDisplayed) {
        gameOverDisplayed = true;
        if (gameObject().activeInHierarchy()) gameOverSequence();
    }
}

// The level runs the sequence, so it ends even if the clock goes first.
void timer::gameOverSequence() {
    if (GameScript* level = levelController()) level->gameOverSequence();
}

} // namespace game
