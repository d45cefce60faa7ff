#include "game/frontend/LockSymbolPositioner.h"

#include "engine/core/Reflect.h"
#include "game/frontend/LanguageCode.h"

#include <array>

namespace game {

namespace {

using P = LockSymbolPositioner;
constexpr std::array<float P::*, kLanguageCount> kOffsets = {
    &P::britishenglishOffset, &P::hindiOffset,  &P::portugueseOffset, &P::spanishOffset,
    &P::germanOffset,         &P::indonesianOffset, &P::americanenglishOffset, &P::russianOffset,
    &P::koreanOffset,         &P::japaneseOffset, &P::arabicOffset,   &P::frenchOffset,
    &P::italianOffset,        &P::chineseOffset, &P::danishOffset};

} // namespace

void LockSymbolPositioner::describe(engine::TypeBuilder<LockSymbolPositioner>& t) {
    t.field("britishenglishOffset", &P::britishenglishOffset)
        .field("hindiOffset", &P::hindiOffset)
        .field("portugueseOffset", &P::portugueseOffset)
        .field("spanishOffset", &P::spanishOffset)
        .field("germanOffset", &P::germanOffset)
        .field("indonesianOffset", &P::indonesianOffset)
        .field("americanenglishOffset", &P::americanenglishOffset)
        .field("russianOffset", &P::russianOffset)
        .field("koreanOffset", &P::koreanOffset)
        .field("japaneseOffset", &P::japaneseOffset)
        .field("arabicOffset", &P::arabicOffset)
        .field("frenchOffset", &P::frenchOffset)
        .field("italianOffset", &P::italianOffset)
        .field("chineseOffset", &P::chineseOffset)
        .field("danishOffset", &P::danishOffset)
        .op("ApplyLockPosition", &P::ApplyLockPosition);
}

void LockSymbolPositioner::ApplyLockPosition() {
    const int code = storedLanguage();
    if (!isLanguage(code)) return;
    engine::Vec3 p = transform().localPosition();
    p.x = this->*kOffsets[static_cast<size_t>(code)];
    transform().setLocalPosition(p);
}

} // namespace game
