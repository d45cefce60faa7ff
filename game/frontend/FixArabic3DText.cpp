/*
 * Exposes the inherited Arabic fix fields and operation for this type.
 */
#include "game/frontend/FixArabic3DText.h"

#include "engine/core/Reflect.h"

namespace game {

void FixArabic3DText::describe(engine::TypeBuilder<FixArabic3DText>& t) { describeFix(t); }

} // namespace game
