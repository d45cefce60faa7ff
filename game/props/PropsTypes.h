#pragma once
// The level props a scene file may name.

namespace game {

void registerPropsTypes();

} // namespace game
