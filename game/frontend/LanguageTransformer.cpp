#include "game/frontend/LanguageTransformer.h"

#include "engine/core/Reflect.h"
#include "game/frontend/FixArabic3DText.h"
#include "game/frontend/LanguageCode.h"

namespace game {

const std::array<std::string LanguageTransformer::*, 15>& LanguageTransformer::texts() {
    using L = LanguageTransformer;
    static constexpr std::array<std::string L::*, 15> kTexts = {
        &L::British_English, &L::Hindi,  &L::Portugese, &L::Spanish, &L::German,  &L::Indonesian, &L::American_English,
        &L::Russian,         &L::Korean, &L::Japanese,  &L::Arabic,  &L::French,  &L::Italian,    &L::Chinese,
        &L::Danish};
    return kTexts;
}

void LanguageTransformer::describe(engine::TypeBuilder<LanguageTransformer>& t) {
    t.field("British_English", &LanguageTransformer::British_English)
        .field("Hindi", &LanguageTransformer::Hindi)
        .field("Portugese", &LanguageTransformer::Portugese)
        .field("Spanish", &LanguageTransformer::Spanish)
        .field("German", &LanguageTransformer::German)
        .field("Indonesian", &LanguageTransformer::Indonesian)
        .field("American_English", &LanguageTransformer::American_English)
        .field("Russian", &LanguageTransformer::Russian)
        .field("Korean", &LanguageTransformer::Korean)
        .field("Japanese", &LanguageTransformer::Japanese)
        .field("Arabic", &LanguageTransformer::Arabic)
        .field("French", &LanguageTransformer::French)
        .field("Italian", &LanguageTransformer::Italian)
        .field("Chinese", &LanguageTransformer::Chinese)
        .field("Danish", &LanguageTransformer::Danish);
    describeSwitch(t);
}

void LanguageTransformer::onFirstPass() {
    takeOwnLabel();
    // The fix shapes the label of the object it sits on, so it goes with the driven label.
    if (langText && !langText->getComponent<FixArabic3DText>()) langText->addComponent<FixArabic3DText>();
    CheckAndUpdateLanguage();
}

void LanguageTransformer::SetLanguageText(int code) {
    if (!isLanguage(code)) return;
    const LabelFields fields = label();
    if (!fields) return;
    *fields.text = this->*texts()[static_cast<size_t>(code)];
    *fields.font = fontFor(code);
    if (code != kArabicLanguage) return;
    if (auto* fix = langText->getComponent<FixArabic3DText>()) fix->CorrectArabicText();
}

} // namespace game
