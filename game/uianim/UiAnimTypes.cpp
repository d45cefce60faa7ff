#include "game/uianim/UiAnimTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/uianim/LevelButtonGrow.h"
#include "game/uianim/UI_Anim.h"
#include "game/uianim/UI_Anim_Controllable.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "game/uianim/UI_Anim_ControllableGrow.h"
#include "game/uianim/UI_Anim_ControllableGrowSiren.h"
#include "game/uianim/UI_Anim_Controllable_Mission.h"
#include "game/uianim/UI_Animate.h"
#include "game/uianim/UI_Animate_random.h"

namespace game {

void registerUiAnimTypes() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<UI_Anim_Controllable>();
    r.add<UI_Anim_Controllable_Mission>();
    r.add<UI_Anim>();
    r.add<UI_Anim_ControllableGrow>();
    r.add<UI_Anim_ControllableDoubleGrow>();
    r.add<UI_Anim_ControllableGrowSiren>();
    r.add<LevelButtonGrow>();
    r.add<UI_Animate>();
    r.add<UI_Animate_random>();
}

} // namespace game
