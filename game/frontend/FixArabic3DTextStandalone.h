#pragma once
// FixArabic3DTextStandalone: the Arabic fix (FixArabicText) of a label with no
// LanguageTransformer, done once when its scene starts (second pass); a language chosen later
// shows when the scene is loaded again.

#include "game/frontend/FixArabicText.h"

namespace game {

class FixArabic3DTextStandalone final : public FixArabicText {
public:
    void onSecondPass() override { CorrectArabicText(); }

    static void describe(engine::TypeBuilder<FixArabic3DTextStandalone>& t);
};

} // namespace game
