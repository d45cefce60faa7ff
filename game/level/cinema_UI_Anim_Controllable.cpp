/*
 * Takes one intro bar through a hold and then a slide, using two routines. ShowObject waits while
 * polling the level's cancel flag, switches off the tap catcher, starts ShowMissionWindow beside
 * itself and then moves the bar; the two finish independently. The level controller is looked up
 * again at each use, and a missing one only drops the signals to it.
 */
#include "game/level/cinema_UI_Anim_Controllable.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/level/SlideProgress.h"
#include "game/level/cinema_effect.h"

namespace game {

void cinema_UI_Anim_Controllable::describe(engine::TypeBuilder<cinema_UI_Anim_Controllable>& t) {
    t.field("slideCurve", &cinema_UI_Anim_Controllable::slideCurve)
        .field("finalPosition", &cinema_UI_Anim_Controllable::finalPosition)
        .field("initialPosition", &cinema_UI_Anim_Controllable::initialPosition)
        .field("time", &cinema_UI_Anim_Controllable::time)
        .field("waittime", &cinema_UI_Anim_Controllable::waittime)
        .field("returntime", &cinema_UI_Anim_Controllable::returntime)
        .op("ShowItem", &cinema_UI_Anim_Controllable::ShowItem)
        .op("HideItem", &cinema_UI_Anim_Controllable::HideItem);
}

engine::RectTransform* cinema_UI_Anim_Controllable::rect() const { return gameObject().getComponent<engine::RectTransform>(); }

void cinema_UI_Anim_Controllable::onFirstPass() {
    engine::RectTransform* r = rect();
    if (!r) {
        engine::Log::error("Intro bar '" + gameObject().path() + "' has no RectTransform; it will not move.");
        return;
    }
    initialPosition = {r->anchoredPosition(), 0};
}

void cinema_UI_Anim_Controllable::ShowItem() { startRoutine(ShowObject()); }

void cinema_UI_Anim_Controllable::HideItem() {
    if (engine::RectTransform* r = rect()) r->setAnchoredPosition(finalPosition.xy());
    if (GameScript* level = levelController()) cinema_effect::SetTapCatcherActive(*level, false);
}

engine::Routine cinema_UI_Anim_Controllable::ShowObject() {
    // The hold is checked before the first wait, so even a hold of 0 covers one frame.
    for (float timer = waittime; timer >= 0;) {
        GameScript* level = levelController();
        if (level && level->cinemaEffectCancelled) {
            waittime = 0;
            break;
        }
        co_await engine::nextFrame();
        timer -= engine::clock().deltaTime();
    }
    if (GameScript* level = levelController()) cinema_effect::SetTapCatcherActive(*level, false);
    // Started rather than awaited, so its 0.3 second wait overlaps the slide; awaiting it would
    // hold the bar still for that time.
    startRoutine(ShowMissionWindow());

    SlideProgress slide(time);
    while (!slide.done()) {
        // With time 2 and frames of 0.5 seconds, progress goes 0.25, 0.5, 0.75, 1; a linear curve
        // from y 0 to y 100 then gives 25, 50, 75, 100.
        const float w = slide.step(engine::clock().deltaTime(), slideCurve);
        // The position is computed from the fixed start rather than added to the current one, so
        // rounding does not build up over frames and a repeated ShowItem begins at the covering
        // position again.
        if (engine::RectTransform* r = rect())
            r->setAnchoredPosition(initialPosition.xy() + (finalPosition.xy() - initialPosition.xy()) * w);
        co_await engine::nextFrame();
    }
}

engine::Routine cinema_UI_Anim_Controllable::ShowMissionWindow() {
    co_await engine::seconds(0.3);
    if (GameScript* level = levelController()) level->cinemaEffectCompleted = true;
}

} // namespace game
