#pragma once
// FixArabic3DText: the Arabic fix of a label (FixArabicText), called by whoever has just set a
// fresh text: the LanguageTransformer on the same object (which adds one at start when the
// label has none) and the mission text typing.

#include "game/frontend/FixArabicText.h"

namespace game {

class FixArabic3DText final : public FixArabicText {
public:
    static void describe(engine::TypeBuilder<FixArabic3DText>& t);
};

} // namespace game
