#pragma once
// LanguageFontSize: the font size of `langText`'s label for the chosen language, one size per
// language, set once when the scene starts (second pass); a language chosen later shows when the
// scene is loaded again. `langText` has no fallback: unset, it is reported once and nothing
// changes, as for a code outside 0..14.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class LanguageFontSize final : public engine::Component {
public:
    engine::Ref<engine::GameObject> langText;
    int britishenglishFontSize = 32, hindiFontSize = 32, portugueseFontSize = 32, spanishFontSize = 32,
        germanFontSize = 32, indonesianFontSize = 32, americanEnglishFontSize = 32, russianFontSize = 32,
        koreanFontSize = 32, japaneseFontSize = 32, arabicFontSize = 32, frenchFontSize = 32, italianFontSize = 32,
        chineseFontSize = 32, danishFontSize = 32;

    void SetLanguageTextSize();

    void onSecondPass() override { SetLanguageTextSize(); }

    static void describe(engine::TypeBuilder<LanguageFontSize>& t);

private:
    ContentWarning badLabel_;
};

} // namespace game
