/*
 * Detects a change of the stored language code and hands the new code to the derived class's
 * SetLanguageText, with helpers for finding the label and the font.
 */
#include "game/frontend/LanguageFontSwitch.h"

#include "engine/core/GameObject.h"
#include "game/frontend/LanguageCode.h"

#include <array>

namespace game {

const std::string& LanguageFontSwitch::fontFor(int code) const {
    using S = LanguageFontSwitch;
    // Indexed by code without a check, so callers must pass 0..14; code 9 and code 13 both give
    // chineseFont.
    static constexpr std::array<std::string S::*, kLanguageCount> kFonts = {
        &S::standardFont, &S::hindiFont, &S::otherFont,  &S::otherFont,   &S::otherFont,
        &S::standardFont, &S::standardFont, &S::otherFont, &S::koreanFont, &S::chineseFont,
        &S::arabicFont,   &S::otherFont, &S::otherFont,  &S::chineseFont, &S::otherFont};
    return this->*kFonts[static_cast<size_t>(code)];
}

void LanguageFontSwitch::takeOwnLabel() {
    if (!langText) langText = &gameObject();
}

LabelFields LanguageFontSwitch::label() {
    const LabelFields fields = LabelFields::of(langText.get());
    if (!fields) noLabel_(*this, "langText", "has no label");
    return fields;
}

void LanguageFontSwitch::CheckAndUpdateLanguage() {
    const int code = storedLanguage();
    if (code == currentLanguage) return;
    // Recorded even when out of range, so SetLanguageText runs once per change and not on every
    // check.
    currentLanguage = code;
    SetLanguageText(code);
}

} // namespace game
