#pragma once
// The UI animation components a scene file may name.

namespace game {

void registerUiAnimTypes();

} // namespace game
