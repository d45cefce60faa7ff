/*
 * Shows and hides the single page chosen by hint. ShowHint starts a delayed routine and HideHint
 * stops it, sharing pendingShow_; both find the object through page(), which maps the enum value
 * to a member by way of kPages. With noHint the button is disabled instead.
 */
#include "game/frontend/HintWindow.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
using Page = engine::Ref<engine::GameObject> HintWindow::*;
// Indexed by HintTypes; noHint has no page.
constexpr Page kPages[] = {nullptr,
                           &HintWindow::fire_truck,
                           &HintWindow::fire_helicopter,
                           &HintWindow::asphalt,
                           &HintWindow::arrangeObject,
                           &HintWindow::drillExcavator,
                           &HintWindow::wrekkingBall,
                           &HintWindow::jackHammer,
                           &HintWindow::roadRoller,
                           &HintWindow::battleTank,
                           &HintWindow::cutTree,
                           &HintWindow::tunnelBoring,
                           &HintWindow::moveObject,
                           &HintWindow::mineBuster};
// Parallel to kPages: describe and the missing page warning both use one index for the two tables,
// so an entry added to one needs its partner at the same place in the other.
constexpr const char* kPageNames[] = {nullptr,        "fire_truck", "fire_helicopter", "asphalt",  "arrangeObject",
                                      "drillExcavator", "wrekkingBall", "jackHammer",   "roadRoller", "battleTank",
                                      "cutTree",        "tunnelBoring", "moveObject",   "mineBuster"};
} // namespace

void HintWindow::describe(engine::TypeBuilder<HintWindow>& t) {
    t.field("hintButton", &HintWindow::hintButton).field("hint", &HintWindow::hint);
    for (size_t i = 1; i < std::size(kPages); ++i) t.field(kPageNames[i], kPages[i]);
    t.op("ShowHint", &HintWindow::ShowHint).op("HideHint", &HintWindow::HideHint);
}

void HintWindow::onSecondPass() {
    if (hint == HintTypes::noHint) disableHintButton();
}

void HintWindow::ShowHint() {
    // Stopping the earlier routine leaves at most one show pending when ShowHint is called twice.
    pendingShow_.stop();
    pendingShow_ = startRoutine(showAfterWindowOpens());
}

engine::Routine HintWindow::showAfterWindowOpens() {
    co_await engine::seconds(0.15f);
    if (hint == HintTypes::noHint) disableHintButton();
    else if (engine::GameObject* p = page(hint)) p->setActive(true);
}

void HintWindow::HideHint() {
    pendingShow_.stop();
    // Only the page of the current hint is switched off, so hint must not change between ShowHint
    // and HideHint, or the old page stays active.
    if (engine::GameObject* p = page(hint)) p->setActive(false);
}

void HintWindow::disableHintButton() {
    if (hintButton) hintButton->setInteractable(false);
}

engine::GameObject* HintWindow::page(HintTypes type) {
    const auto i = static_cast<size_t>(type);
    // The cast turns a negative value into a very large one, so the upper test rejects it too.
    if (i == 0 || i >= std::size(kPages)) return nullptr;
    engine::GameObject* p = (this->*kPages[i]).get();
    if (!p) missingPage_(*this, kPageNames[i]);
    return p;
}

} // namespace game
