/*
 * Picks one of fifteen integer sizes by the stored language code and writes it into a label's font
 * size. The table kSizes serves both ends: describe uses it to expose the fields, and
 * SetLanguageTextSize to choose among them.
 */
#include "game/frontend/LanguageFontSize.h"

#include "engine/core/Reflect.h"
#include "game/frontend/LanguageCode.h"

namespace game {

namespace {

using F = LanguageFontSize;
// Names and members pair up by position, and the position is the language code: code 10 reads
// arabicFontSize, the eleventh entry.
constexpr PerLanguage<F, int> kSizes = {
    {"britishenglishFontSize", "hindiFontSize", "portugueseFontSize", "spanishFontSize", "germanFontSize",
     "indonesianFontSize", "americanEnglishFontSize", "russianFontSize", "koreanFontSize", "japaneseFontSize",
     "arabicFontSize", "frenchFontSize", "italianFontSize", "chineseFontSize", "danishFontSize"},
    {&F::britishenglishFontSize, &F::hindiFontSize, &F::portugueseFontSize, &F::spanishFontSize, &F::germanFontSize,
     &F::indonesianFontSize, &F::americanEnglishFontSize, &F::russianFontSize, &F::koreanFontSize,
     &F::japaneseFontSize, &F::arabicFontSize, &F::frenchFontSize, &F::italianFontSize, &F::chineseFontSize,
     &F::danishFontSize}};

} // namespace

void LanguageFontSize::describe(engine::TypeBuilder<LanguageFontSize>& t) {
    t.field("langText", &F::langText);
    kSizes.describe(t);
    t.op("SetLanguageTextSize", &F::SetLanguageTextSize);
}

void LanguageFontSize::SetLanguageTextSize() {
    const int code = storedLanguage();
    // Must come before kSizes.of, which indexes its array without a range check.
    if (!isLanguage(code)) return;
    const LabelFields label = LabelFields::of(langText.get());
    if (!label) {
        badLabel_(*this, "langText", langText ? "has no label" : "is not set");
        return;
    }
    *label.fontSize = static_cast<float>(kSizes.of(*this, code));
}

} // namespace game
