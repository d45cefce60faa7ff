/*
 * Shifts an object sideways by the offset stored for the chosen language. One table pairs field
 * names with members and serves both describe and the lookup by language code.
 */
#include "game/frontend/LockSymbolPositioner.h"

#include "engine/core/Reflect.h"
#include "game/frontend/LanguageCode.h"

namespace game {

namespace {

using P = LockSymbolPositioner;
// Names and members pair by position and both follow the code order: 0 is British English, 14
// Danish.
constexpr PerLanguage<P, float> kOffsets = {
    {"britishenglishOffset", "hindiOffset", "portugueseOffset", "spanishOffset", "germanOffset", "indonesianOffset",
     "americanenglishOffset", "russianOffset", "koreanOffset", "japaneseOffset", "arabicOffset", "frenchOffset",
     "italianOffset", "chineseOffset", "danishOffset"},
    {&P::britishenglishOffset, &P::hindiOffset, &P::portugueseOffset, &P::spanishOffset, &P::germanOffset,
     &P::indonesianOffset, &P::americanenglishOffset, &P::russianOffset, &P::koreanOffset, &P::japaneseOffset,
     &P::arabicOffset, &P::frenchOffset, &P::italianOffset, &P::chineseOffset, &P::danishOffset}};

} // namespace

void LockSymbolPositioner::describe(engine::TypeBuilder<LockSymbolPositioner>& t) {
    kOffsets.describe(t);
    t.op("ApplyLockPosition", &P::ApplyLockPosition);
}

void LockSymbolPositioner::ApplyLockPosition() {
    const int code = storedLanguage();
    if (!isLanguage(code)) return;
    // x is replaced, not added to, so repeated calls give the same place.
    engine::Vec3 p = transform().localPosition();
    p.x = kOffsets.of(*this, code);
    transform().setLocalPosition(p);
}

} // namespace game
