/*
 * Sets up one map node from its object's name at the second pass: the name gives the level number,
 * fills the label and decides the lock. A name that is no number is logged and leaves the node
 * untouched.
 */
#include "game/frontend/Load_Level_Maps.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/WorldLabel.h"
#include "game/level/CurrentLevel.h"


namespace game {

void Load_Level_Maps::describe(engine::TypeBuilder<Load_Level_Maps>&) {}

void Load_Level_Maps::onSecondPass() {
    const std::string& name = gameObject().name();
    const std::optional<int> level = parseLevelNumber(name);
    if (!level) {
        engine::Log::error("Load_Level_Maps: '" + gameObject().path() + "' is not named by a level number.");
        return;
    }
    if (engine::GameObject* number = gameObject().find("LevelNumber"))
        if (auto* label = number->getComponent<engine::WorldLabel>()) label->text = name;
    level_activeCount = engine::prefs().getInt("level_activeCount_memory");
    // With 7 stored, node 7 opens (7 < 7 is false) and node 8 stays locked.
    if (engine::GameObject* lock = gameObject().find("Lock")) lock->setActive(level_activeCount < *level);
}

} // namespace game
