#include "game/frontend/LanguageFontSize.h"

#include "engine/core/Reflect.h"
#include "game/frontend/LanguageCode.h"

#include <array>

namespace game {

namespace {

using F = LanguageFontSize;
constexpr std::array<int F::*, kLanguageCount> kSizes = {
    &F::britishenglishFontSize, &F::hindiFontSize,   &F::portugueseFontSize, &F::spanishFontSize,
    &F::germanFontSize,         &F::indonesianFontSize, &F::americanEnglishFontSize, &F::russianFontSize,
    &F::koreanFontSize,         &F::japaneseFontSize, &F::arabicFontSize,   &F::frenchFontSize,
    &F::italianFontSize,        &F::chineseFontSize, &F::danishFontSize};

} // namespace

void LanguageFontSize::describe(engine::TypeBuilder<LanguageFontSize>& t) {
    t.field("langText", &F::langText)
        .field("britishenglishFontSize", &F::britishenglishFontSize)
        .field("hindiFontSize", &F::hindiFontSize)
        .field("portugueseFontSize", &F::portugueseFontSize)
        .field("spanishFontSize", &F::spanishFontSize)
        .field("germanFontSize", &F::germanFontSize)
        .field("indonesianFontSize", &F::indonesianFontSize)
        .field("americanEnglishFontSize", &F::americanEnglishFontSize)
        .field("russianFontSize", &F::russianFontSize)
        .field("koreanFontSize", &F::koreanFontSize)
        .field("japaneseFontSize", &F::japaneseFontSize)
        .field("arabicFontSize", &F::arabicFontSize)
        .field("frenchFontSize", &F::frenchFontSize)
        .field("italianFontSize", &F::italianFontSize)
        .field("chineseFontSize", &F::chineseFontSize)
        .field("danishFontSize", &F::danishFontSize)
        .op("SetLanguageTextSize", &F::SetLanguageTextSize);
}

void LanguageFontSize::SetLanguageTextSize() {
    const int code = storedLanguage();
    if (!isLanguage(code)) return;
    const LabelFields label = LabelFields::of(langText.get());
    if (!label) {
        badLabel_(*this, "langText", langText ? "has no label" : "is not set");
        return;
    }
    *label.fontSize = static_cast<float>(this->*kSizes[static_cast<size_t>(code)]);
}

} // namespace game
