#pragma once
// HintTutorial: the title's hints browser. It follows the title's hints window
// (`Title::hintsWindowShown`): 0.3 game seconds after the window opens it shows the current page,
// and hides every page as it closes. The window's arrows step through `allHints`, wrapping at both
// ends; the page last seen is shown again on the next opening.
//
// Outside the title (no Title on the main camera) it does nothing; an empty `allHints` has no
// page to step to. Both are said once in the log.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frontend/HintTypes.h"
#include "game/uianim/ContentWarning.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Title;

class HintTutorial final : public engine::Component {
public:
    engine::Ref<engine::GameObject> fire_truck, fire_helicopter, asphalt, arrangeObject, drillExcavator, wrekkingBall,
        jackHammer, roadRoller, battleTank, cutTree, tunnelBoring;
    std::vector<HintTypes> allHints{HintTypes::fireTruck,    HintTypes::fireHelicopter, HintTypes::Asphalt,
                                    HintTypes::arrangeObject, HintTypes::drillExcavator, HintTypes::wrekkingBall,
                                    HintTypes::jackHammer,   HintTypes::roadRoller,     HintTypes::battleTank,
                                    HintTypes::cutTree,      HintTypes::tunnelBoring};
    int currentIndex = 0;
    engine::Ref<Title> title;
    bool isShowing = false;
    engine::RoutineHandle delayedShow;

    void NextHint();
    void PreviousHint();

    void onFirstPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<HintTutorial>& t);

private:
    engine::Routine showAfterWindowOpens();
    void showCurrentPage();
    void hideAllPages();
    /// Moves `currentIndex` one page on or back, wrapping round at both ends.
    void turnPage(int step);
    ContentWarning noTitle_, noHints_;
};

} // namespace game
