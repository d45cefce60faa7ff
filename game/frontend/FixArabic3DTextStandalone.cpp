/*
 * Exposes the inherited Arabic fix under this type's own name.
 */
#include "game/frontend/FixArabic3DTextStandalone.h"

#include "engine/core/Reflect.h"

namespace game {

void FixArabic3DTextStandalone::describe(engine::TypeBuilder<FixArabic3DTextStandalone>& t) { describeFix(t); }

} // namespace game
