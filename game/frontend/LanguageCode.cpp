/*
 * Reads the stored language code and gives the language components direct access to a label's
 * fields.
 */
#include "game/frontend/LanguageCode.h"

#include "engine/Engine.h"
#include "engine/prefs/CachedPref.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"

namespace game {

int storedLanguage() {
    // Read every frame by each language switcher on screen.
    static engine::CachedPref code("language");
    return code.get(engine::prefs());
}

// The pointers lead into the component itself, so use them only while it lives. A canvas Label
// wins over a WorldLabel.
LabelFields LabelFields::of(engine::GameObject* object) {
    if (!object) return {};
    if (auto* label = object->getComponent<engine::Label>()) return {&label->text, &label->font, &label->fontSize};
    if (auto* label = object->getComponent<engine::WorldLabel>()) return {&label->text, &label->font, &label->fontSize};
    return {};
}

} // namespace game
