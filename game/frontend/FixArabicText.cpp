/*
 * Replaces a label's string in place with its shaped form. The language test comes first, so a
 * missing label is reported only under Arabic.
 */
#include "game/frontend/FixArabicText.h"

#include "game/frontend/LanguageCode.h"
#include "platform/ArabicShaper.h"

namespace game {

void FixArabicText::CorrectArabicText() {
    if (storedLanguage() != kArabicLanguage) return;
    const LabelFields label = LabelFields::of(&gameObject());
    if (!label) {
        noLabel_(*this, "its object", "has no label to fix");
        return;
    }
    *label.text = platform::arabicShaper().shape(*label.text, showTashkeel, useHinduNumbers);
}

} // namespace game
