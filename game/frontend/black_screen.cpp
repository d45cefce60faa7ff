/*
 * Finds the fade's animator through `blackscreen` in the second pass; without either one no fade
 * starts. The button operation loads its scene directly, with no fade to black first.
 */
#include "game/frontend/black_screen.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/Animator.h"

namespace game {

void black_screen::describe(engine::TypeBuilder<black_screen>& t) {
    t.field("blackscreen", &black_screen::blackscreen).op("loadmainmenu", &black_screen::loadmainmenu);
}

void black_screen::onSecondPass() {
    myanimator = blackscreen ? blackscreen->getComponent<engine::Animator>() : nullptr;
    if (myanimator) myanimator->setBool("startfadeout", true);
}

void black_screen::loadmainmenu() { engine::scenes().load("main_menu"); }

} // namespace game
