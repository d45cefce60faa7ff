#include "game/level/cinema_effect.h"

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

void cinema_effect::SetTapCatcherActive(const GameScript& level, bool active) {
    if (!level.CinemaEffectWindow) return;
    if (engine::GameObject* catcher = level.CinemaEffectWindow->find(kTapCatcher)) catcher->setActive(active);
}

void cinema_effect::CinemaEffect() {
    if (showCinemaEffect) {
        if (engine::GameObject* catcher = gameObject().find(kTapCatcher)) catcher->setActive(true);
        for (const auto& bar : {top, bottom})
            if (auto* anim = bar ? bar->getComponent<cinema_UI_Anim_Controllable>() : nullptr)
                anim->startRoutine(anim->ShowObject());
        return;
    }
    for (const auto& bar : {top, bottom})
        if (auto* image = bar ? bar->getComponent<engine::Image>() : nullptr) image->setEnabled(false);
    startRoutine(NoCinemaEffectAction());
}

engine::Routine cinema_effect::NoCinemaEffectAction() {
    co_await engine::seconds(0.8);
    if (GameScript* level = levelController()) level->cinemaEffectCompleted = true;
}

} // namespace game
