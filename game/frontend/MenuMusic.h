#pragma once
// The menu music lives in one object for the title and the map: the first scene's "gameMusic"
// becomes "loadedMusic" and outlives scene loads; a later scene's own copy is removed, so the
// music plays on without a break. A level launch ends it by destroying "loadedMusic".

namespace game {

void keepOneMenuMusic();

} // namespace game
