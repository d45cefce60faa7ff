#pragma once
// LanguageTransformerStandalone: a label's font alone in the chosen language (LanguageFontSwitch);
// the label keeps its text, and Arabic gets `arabicFont` without shaping. Applied once when the
// scene starts (second pass): a language chosen later shows when the scene is loaded again.

#include "game/frontend/LanguageFontSwitch.h"

namespace game {

class LanguageTransformerStandalone final : public LanguageFontSwitch {
public:
    void SetLanguageText(int code) override;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<LanguageTransformerStandalone>& t);
};

} // namespace game
