#pragma once
// LevelButtonGrow: a world-map level button's grow in and snap back; it behaves exactly like
// UI_Anim_ControllableGrowSiren and has its own name for the map's scenes.

#include "game/uianim/UI_Anim_ControllableGrowSiren.h"

namespace game {

class LevelButtonGrow final : public UI_Anim_ControllableGrowSiren {
public:
    static void describe(engine::TypeBuilder<LevelButtonGrow>& t);
};

} // namespace game
