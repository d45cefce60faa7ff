/*
 * Puts the chosen language's font on a label once, at the second pass; takeOwnLabel comes first so
 * the update has a label, and an invalid code changes nothing.
 */
#include "game/frontend/LanguageTransformerStandalone.h"

#include "engine/core/Reflect.h"
#include "game/frontend/LanguageCode.h"

namespace game {

void LanguageTransformerStandalone::describe(engine::TypeBuilder<LanguageTransformerStandalone>& t) {
    describeSwitch(t);
}

void LanguageTransformerStandalone::onSecondPass() {
    takeOwnLabel();
    CheckAndUpdateLanguage();
}

void LanguageTransformerStandalone::SetLanguageText(int code) {
    if (!isLanguage(code)) return;
    if (const LabelFields fields = label()) *fields.font = fontFor(code);
}

} // namespace game
