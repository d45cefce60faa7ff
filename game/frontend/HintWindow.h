#pragma once
// HintWindow: the level's hint window (the level controller's HintsWindow). `hint` picks the page
// this level shows; a level without one (noHint) keeps its hint button disabled. The controller
// calls ShowHint as the window opens — the page appears 0.15 game seconds later, once the window
// has grown in — and HideHint as it closes (a page still waiting to appear then never does).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frontend/HintTypes.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
class Button;
template <class T> class TypeBuilder;
}

namespace game {

class HintWindow final : public engine::Component {
public:
    engine::Ref<engine::Button> hintButton;
    HintTypes hint = HintTypes::noHint;
    engine::Ref<engine::GameObject> fire_truck, fire_helicopter, asphalt, arrangeObject, drillExcavator, wrekkingBall,
        jackHammer, roadRoller, battleTank, cutTree, tunnelBoring, moveObject, mineBuster;

    void ShowHint();
    void HideHint();

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<HintWindow>& t);

private:
    engine::Routine showAfterWindowOpens();
    void disableHintButton();
    /// The page object of `type`; null for noHint (and, with a warning, for a page left unset).
    engine::GameObject* page(HintTypes type);
    engine::RoutineHandle pendingShow_;
    ContentWarning missingPage_;
};

} // namespace game
