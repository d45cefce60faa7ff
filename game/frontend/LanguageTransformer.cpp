#include "game/frontend/LanguageTransformer.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "game/frontend/FixArabic3DText.h"
#include "game/frontend/LanguageCode.h"

namespace game {

const PerLanguage<LanguageTransformer, std::string>& LanguageTransformer::texts() {
    using L = LanguageTransformer;
    static constexpr PerLanguage<L, std::string> kTexts = {
        {"British_English", "Hindi", "Portugese", "Spanish", "German", "Indonesian", "American_English", "Russian",
         "Korean", "Japanese", "Arabic", "French", "Italian", "Chinese", "Danish"},
        {&L::British_English, &L::Hindi, &L::Portugese, &L::Spanish, &L::German, &L::Indonesian, &L::American_English,
         &L::Russian, &L::Korean, &L::Japanese, &L::Arabic, &L::French, &L::Italian, &L::Chinese, &L::Danish}};
    return kTexts;
}

void LanguageTransformer::describe(engine::TypeBuilder<LanguageTransformer>& t) {
    texts().describe(t);
    describeSwitch(t);
}

void LanguageTransformer::onFirstPass() {
    takeOwnLabel();
    // The fix shapes the label of the object it sits on, so it goes with the driven label.
    if (langText && !langText->getComponent<FixArabic3DText>()) langText->addComponent<FixArabic3DText>();
    CheckAndUpdateLanguage();
}

void LanguageTransformer::onFrame() {
    CheckAndUpdateLanguage();
    // The code applied now is the stored one, and only the store can make them differ again: a
    // screen full of labels need not ask it every frame.
    sleepFramesUntilMoved(engine::prefs().version());
}

void LanguageTransformer::SetLanguageText(int code) {
    if (!isLanguage(code)) return;
    const LabelFields fields = label();
    if (!fields) return;
    *fields.text = texts().of(*this, code);
    *fields.font = fontFor(code);
    if (code != kArabicLanguage) return;
    if (auto* fix = langText->getComponent<FixArabic3DText>()) fix->CorrectArabicText();
}

} // namespace game
