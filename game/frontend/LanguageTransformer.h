#pragma once
// LanguageTransformer: a label's text and font in the chosen language (LanguageFontSwitch), one
// string per language. At start (first pass) it takes its own label when `langText` is unset,
// gives the driven label's object an Arabic fix when it has none and applies the stored code; every frame it
// checks the store again, so a choice made in the language window shows from the next frame
// (between changes of the store it sleeps out of the frames: there is nothing to check).
// Text and font are redone only when the code changes; a code outside 0..14 leaves both as they
// are (and is remembered, so nothing applies until it changes again).
//
//   CheckAndUpdateLanguage()   applies the stored code when it differs from the last applied
//   SetLanguageText(code)      text, then font; Arabic: its text in `arabicFont`, then the fix

#include "game/frontend/LanguageCode.h"
#include "game/frontend/LanguageFontSwitch.h"

#include <string>

namespace game {

class LanguageTransformer final : public LanguageFontSwitch {
public:
    std::string British_English, Hindi, Portugese, Spanish, German, Indonesian, American_English, Russian, Korean,
        Japanese, Arabic, French, Italian, Chinese, Danish;

    /// The text fields in code order.
    static const PerLanguage<LanguageTransformer, std::string>& texts();

    void SetLanguageText(int code) override;

    void onFirstPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<LanguageTransformer>& t);
};

} // namespace game
