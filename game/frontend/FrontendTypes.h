#pragma once
// The front end's components a scene file may name: the title screen, the world map, the
// loading screen, the language layer, the hint windows, the credits and the scene loaders.

namespace game {

void registerFrontendTypes();

} // namespace game
