/*
 * Copies the active scene's name into the label once, on the second pass; without a label nothing
 * happens.
 */
#include "game/level/levelNumber.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Label.h"

namespace game {

void levelNumber::describe(engine::TypeBuilder<levelNumber>&) {}

void levelNumber::onSecondPass() {
    if (auto* label = gameObject().getComponent<engine::Label>()) label->text = engine::scenes().activeSceneName();
}

} // namespace game
