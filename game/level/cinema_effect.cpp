/*
 * Starts the level intro or stands in for it. When the intro is on, it enables the tap catcher and
 * launches the slide routine on each usable bar, and those routines report completion later. When
 * it is off, or no bar can slide, the bar images are hidden and a delayed routine reports
 * completion instead.
 */
#include "game/level/cinema_effect.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/level/cinema_UI_Anim_Controllable.h"

namespace game {

namespace {
constexpr const char* kTapCatcher = "CinemaWindowDisable";
}

void cinema_effect::describe(engine::TypeBuilder<cinema_effect>& t) {
    t.field("top", &cinema_effect::top)
        .field("bottom", &cinema_effect::bottom)
        .field("showCinemaEffect", &cinema_effect::showCinemaEffect)
        .op("CinemaEffect", &cinema_effect::CinemaEffect);
}

// Takes the level as an argument so that the bars and the level controller can reach the catcher
// without holding this component; a missing window or catcher is passed over.
void cinema_effect::SetTapCatcherActive(const GameScript& level, bool active) {
    if (!level.CinemaEffectWindow) return;
    if (engine::GameObject* catcher = level.CinemaEffectWindow->find(kTapCatcher)) catcher->setActive(active);
}

void cinema_effect::CinemaEffect() {
    if (showCinemaEffect) {
        engine::GameObject* catcher = gameObject().find(kTapCatcher);
        if (catcher) catcher->setActive(true);
        int started = 0;
        for (const auto& bar : {top, bottom})
            if (auto* anim = bar ? bar->getComponent<cinema_UI_Anim_Controllable>() : nullptr) {
                anim->startRoutine(anim->ShowObject());
                ++started;
            }
        if (started > 0) return;
        // Without a bar that could slide the intro would never end and the level never begin.
        if (catcher) catcher->setActive(false);
        engine::Log::error("Intro '" + gameObject().path() + "': no bar with a cinema_UI_Anim_Controllable; the level starts without the intro.");
    }
    // Reached with the intro off or with started still 0; disabling the images keeps bars that
    // will not slide from covering the picture.
    for (const auto& bar : {top, bottom})
        if (auto* image = bar ? bar->getComponent<engine::Image>() : nullptr) image->setEnabled(false);
    startRoutine(NoCinemaEffectAction());
}

engine::Routine cinema_effect::NoCinemaEffectAction() {
    co_await engine::seconds(0.8);
    if (GameScript* level = levelController()) level->cinemaEffectCompleted = true;
}

} // namespace game
