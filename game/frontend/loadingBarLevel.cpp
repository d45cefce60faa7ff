/*
 * A repeating timer, started in the second pass under the operation's name, adds 0.01 to the fill
 * at each tick; a `loadingtime` of 5 gives a tick every 0.05 seconds.
 */
#include "game/frontend/loadingBarLevel.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace game {

void loadingBarLevel::describe(engine::TypeBuilder<loadingBarLevel>& t) {
    t.field("loadingtime", &loadingBarLevel::loadingtime)
        .field("loadingbar", &loadingBarLevel::loadingbar)
        .op("Incrementloading", &loadingBarLevel::Incrementloading);
}

void loadingBarLevel::onSecondPass() { startTimer("Incrementloading", 0, loadingtime / 100); }

void loadingBarLevel::Incrementloading() {
    timeincrement += 0.01f;
    if (loadingbar) loadingbar->setFillAmount(timeincrement);
}

} // namespace game
