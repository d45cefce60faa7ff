/*
 * Gates the inherited pulse on an exact match between the stored level and the parent's name read
 * as a number.
 */
#include "game/uianim/text_grow.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/prefs/PrefStore.h"

#include <charconv>

namespace game {

void text_grow::describe(engine::TypeBuilder<text_grow>& t) { describePulse(t); }

bool text_grow::pulsesNow() {
    engine::GameObject* parent = gameObject().parent();
    const std::string name = parent ? parent->name() : std::string();
    int level = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
    // The whole name has to be consumed: "12" passes, "12a" stops before its end, and "level 3" or
    // a number too large for int sets the error. An object without a parent falls under the empty
    // name.
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
        badContent_(*this, "parent name", "is not a level number");
        return false;
    }
    return engine::prefs().getInt("level_activeCount_memory") == level;
}

} // namespace game
