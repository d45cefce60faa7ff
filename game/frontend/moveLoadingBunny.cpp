/*
 * Reads the bar's fill each frame and turns it into the bunny's x position, leaving y alone;
 * without a bar or a bunny it does nothing.
 */
#include "game/frontend/moveLoadingBunny.h"

#include "engine/core/Reflect.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/uianim/UI_Animate.h"

#include <cmath>

namespace game {

void moveLoadingBunny::describe(engine::TypeBuilder<moveLoadingBunny>& t) {
    t.field("startPosX", &moveLoadingBunny::startPosX)
        .field("endPosX", &moveLoadingBunny::endPosX)
        .field("loadingbar", &moveLoadingBunny::loadingbar)
        .field("bunny", &moveLoadingBunny::bunny)
        .field("idlebunny", &moveLoadingBunny::idlebunny);
}

void moveLoadingBunny::onSecondPass() { movePosX = startPosX - endPosX; }

void moveLoadingBunny::onFrame() {
    if (!loadingbar || !bunny) return;
    fillAmount = loadingbar->fillAmount();
    // With `startPosX` -200 and `endPosX` 200, `movePosX` is -400; a fill of 0.5 gives -200 + 200
    // = 0. The absolute value drops the sign of the distance.
    if (auto* rect = bunny->gameObject().getComponent<engine::RectTransform>())
        rect->setAnchoredPosition({startPosX + std::fabs(movePosX * fillAmount), rect->anchoredPosition().y});
    if (fillAmount == 1) {
        if (auto* flipbook = bunny->gameObject().getComponent<UI_Animate>()) flipbook->Func_StopUIAnim();
        bunny->sprite = idlebunny;
    }
}

} // namespace game
