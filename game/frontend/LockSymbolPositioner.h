#pragma once
// LockSymbolPositioner: a symbol placed beside a text whose width differs by language — its
// object's local x for the chosen language, one offset per language (y and z kept), set once when
// the scene starts (second pass). A code outside 0..14 leaves x where it is.

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class LockSymbolPositioner final : public engine::Component {
public:
    float britishenglishOffset = 0, hindiOffset = 0, portugueseOffset = 0, spanishOffset = 0, germanOffset = 0,
          indonesianOffset = 0, americanenglishOffset = 0, russianOffset = 0, koreanOffset = 0, japaneseOffset = 0,
          arabicOffset = 0, frenchOffset = 0, italianOffset = 0, chineseOffset = 0, danishOffset = 0;

    void ApplyLockPosition();

    void onSecondPass() override { ApplyLockPosition(); }

    static void describe(engine::TypeBuilder<LockSymbolPositioner>& t);
};

} // namespace game
