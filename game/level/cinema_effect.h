#pragma once
// cinema_effect: the level intro on the level controller's CinemaEffectWindow. With
// `showCinemaEffect` the two letterbox bars hold and slide away while the tap catcher
// "CinemaWindowDisable" (a child of this window) lets a tap skip the hold; without it the bars
// stay invisible and the intro counts as complete 0.8 game seconds after start.
//
//   CinemaEffect()            started by the level controller at level start
//   NoCinemaEffectAction      the stand-by routine of a level without the intro
//   SetTapCatcherActive       shows or hides "CinemaWindowDisable" under the controller's intro window

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class GameScript;

class cinema_effect final : public engine::Component {
public:
    /// The top bar: a UI image with a cinema_UI_Anim_Controllable.
    engine::Ref<engine::GameObject> top;
    /// The bottom bar, likewise.
    engine::Ref<engine::GameObject> bottom;
    bool showCinemaEffect = false;

    void CinemaEffect();
    engine::Routine NoCinemaEffectAction();

    static void SetTapCatcherActive(const GameScript& level, bool active);

    static void describe(engine::TypeBuilder<cinema_effect>& t);
};

} // namespace game
