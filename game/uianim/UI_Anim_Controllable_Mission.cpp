/*
 * Fills in the slide's hooks to switch the click blocker and report the end of a hide. The blocker
 * is looked up on each call, and without a level controller or mission window the hooks do
 * nothing.
 */
#include "game/uianim/UI_Anim_Controllable_Mission.h"

#include "engine/core/Reflect.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"

namespace game {

void UI_Anim_Controllable_Mission::describe(engine::TypeBuilder<UI_Anim_Controllable_Mission>& t) {
    describeSlide(t);
    t.op("ShowItem", &UI_Anim_Controllable_Mission::ShowItem).op("HideItem", &UI_Anim_Controllable_Mission::HideItem);
}

engine::GameObject* UI_Anim_Controllable_Mission::clickBlocker() {
    GameScript* level = levelController();
    return level && level->MissionWindow ? level->MissionWindow->find("MissionWindowDisable") : nullptr;
}

void UI_Anim_Controllable_Mission::showStarting() {
    // Runs after the show's wait, so the blocker does not come on during the delay.
    if (engine::GameObject* blocker = clickBlocker()) blocker->setActive(true);
}

void UI_Anim_Controllable_Mission::hideStarting() {
    if (engine::GameObject* blocker = clickBlocker()) blocker->setActive(false);
}

void UI_Anim_Controllable_Mission::hideEnded() {
    if (GameScript* level = levelController()) level->MissionDisplayed = false;
}

} // namespace game
