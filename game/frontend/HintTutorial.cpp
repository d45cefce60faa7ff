/*
 * Watches a flag on the title component and shows one hint page at a time to match it. onFrame
 * compares the flag with isShowing and acts only on a change: opening starts a delayed routine,
 * closing stops it and hides the pages. The arrow operations go through turnPage, which changes
 * currentIndex; showCurrentPage turns that index into a page by way of allHints and kPages.
 */
#include "game/frontend/HintTutorial.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "game/frontend/Title.h"
#include "game/level/Haptic.h"

namespace game {

namespace {
using Page = engine::Ref<engine::GameObject> HintTutorial::*;
// Indexed by HintTypes; the browser has no page for noHint, moveObject and mineBuster.
constexpr Page kPages[] = {nullptr,
                           &HintTutorial::fire_truck,
                           &HintTutorial::fire_helicopter,
                           &HintTutorial::asphalt,
                           &HintTutorial::arrangeObject,
                           &HintTutorial::drillExcavator,
                           &HintTutorial::wrekkingBall,
                           &HintTutorial::jackHammer,
                           &HintTutorial::roadRoller,
                           &HintTutorial::battleTank,
                           &HintTutorial::cutTree,
                           &HintTutorial::tunnelBoring};
// Must keep the length and order of kPages, because describe pairs the two by index. These are the
// member names, which differ in places from the enum's names: fire_truck here, fireTruck there.
constexpr const char* kPageNames[] = {nullptr,       "fire_truck",   "fire_helicopter", "asphalt",
                                      "arrangeObject", "drillExcavator", "wrekkingBall", "jackHammer",
                                      "roadRoller",  "battleTank",   "cutTree",         "tunnelBoring"};
} // namespace

void HintTutorial::describe(engine::TypeBuilder<HintTutorial>& t) {
    for (size_t i = 1; i < std::size(kPages); ++i) t.field(kPageNames[i], kPages[i]);
    t.field("allHints", &HintTutorial::allHints)
        .field("currentIndex", &HintTutorial::currentIndex)
        .op("NextHint", &HintTutorial::NextHint)
        .op("PreviousHint", &HintTutorial::PreviousHint);
}

// The title is looked up once here; when it is null, onFrame returns at once and isShowing stays
// false.
void HintTutorial::onFirstPass() {
    engine::Camera* camera = engine::Camera::main();
    title = camera ? camera->gameObject().getComponent<Title>() : nullptr;
    if (!title) noTitle_(*this, "title", "is missing: the main camera carries no Title, so the hints browser stays idle");
}

void HintTutorial::onFrame() {
    if (!title) return;
    if (title->hintsWindowShown && !isShowing) {
        isShowing = true;
        delayedShow.stop();
        delayedShow = startRoutine(showAfterWindowOpens());
    } else if (!title->hintsWindowShown && isShowing) {
        isShowing = false;
        // Without this stop, closing the window within the 0.3 seconds would let the routine show
        // a page after the window has gone.
        delayedShow.stop();
        hideAllPages();
    }
}

engine::Routine HintTutorial::showAfterWindowOpens() {
    co_await engine::seconds(0.3f);
    showCurrentPage();
}

void HintTutorial::showCurrentPage() {
    hideAllPages();
    if (allHints.empty() || currentIndex < 0 || currentIndex >= int(allHints.size())) return;
    const auto i = static_cast<size_t>(allHints[size_t(currentIndex)]);
    // Catches noHint (0) as well as moveObject (12) and mineBuster (13), which lie past the twelve
    // table entries; the pages then all stay hidden.
    if (i == 0 || i >= std::size(kPages)) return;
    if (engine::GameObject* page = (this->*kPages[i]).get()) page->setActive(true);
}

void HintTutorial::hideAllPages() {
    for (size_t i = 1; i < std::size(kPages); ++i)
        if (engine::GameObject* page = (this->*kPages[i]).get()) page->setActive(false);
}

void HintTutorial::turnPage(int step) {
    const int count = int(allHints.size());
    if (count == 0) {
        noHints_(*this, "allHints", "is empty: there is no page to turn to");
        return;
    }
    // With eleven hints, a step on from 10 gives 11 and wraps to 0, and a step back from 0 gives
    // -1 and wraps to 10.
    currentIndex += step;
    if (currentIndex >= count) currentIndex = 0;
    if (currentIndex < 0) currentIndex = count - 1;
    // isShowing is already true during the opening delay, so a turn made then shows its page at
    // once and the routine later shows the same page again. While closed, only the index moves.
    if (isShowing) showCurrentPage();
    hapticPulse(platform::HapticKind::Selection);
}

void HintTutorial::NextHint() { turnPage(+1); }
void HintTutorial::PreviousHint() { turnPage(-1); }

} // namespace game
