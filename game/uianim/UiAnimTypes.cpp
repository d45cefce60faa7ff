/*
 * Adds the UI animation components to the engine's component registry, one type per line. A new
 * component needs both its include above and its own line in the function, because each type is
 * named explicitly and nothing is discovered automatically.
 */
#include "game/uianim/UiAnimTypes.h"

#include "engine/core/TypeInfo.h"
#include "game/uianim/AllowOnlyButtonRaycast.h"
#include "game/uianim/button_effect.h"
#include "game/uianim/button_zoom.h"
#include "game/uianim/Confetti.h"
#include "game/uianim/DampedXYOscillation.h"
#include "game/uianim/firework.h"
#include "game/uianim/growingbutton.h"
#include "game/uianim/heart.h"
#include "game/uianim/increment_counter.h"
#include "game/uianim/language_zoom.h"
#include "game/uianim/LevelButtonGrow.h"
#include "game/uianim/LockZRotation.h"
#include "game/uianim/menu_animation.h"
#include "game/uianim/MoveBetweenPointsSmooth.h"
#include "game/uianim/NextButtonZoom.h"
#include "game/uianim/OscillateRotation.h"
#include "game/uianim/Play_Zoom.h"
#include "game/uianim/text_grow.h"
#include "game/uianim/text_grow_Title.h"
#include "game/uianim/text_grow_World.h"
#include "game/uianim/TransparencyLooper.h"
#include "game/uianim/UI_Anim.h"
#include "game/uianim/UI_Anim_Controllable.h"
#include "game/uianim/UI_Anim_Controllable_Mission.h"
#include "game/uianim/UI_Anim_ControllableDoubleGrow.h"
#include "game/uianim/UI_Anim_ControllableGrow.h"
#include "game/uianim/UI_Anim_ControllableGrowSiren.h"
#include "game/uianim/UI_ignore_click.h"
#include "game/uianim/UIImageFillLoop.h"
#include "game/uianim/UIParticleScaler.h"
#include "game/uianim/UI_Animate.h"
#include "game/uianim/UI_Animate_random.h"

namespace game {

void registerUiAnimTypes() {
    // Held by reference, so the types go into the shared registry.
    auto& r = engine::ComponentRegistry::instance();
    r.add<UI_Anim_Controllable>();
    // Needs its own entry beside its base: its describe binds the slide fields and both operations
    // again for the derived type.
    r.add<UI_Anim_Controllable_Mission>();
    r.add<UI_Anim>();
    r.add<UI_Anim_ControllableGrow>();
    r.add<UI_Anim_ControllableDoubleGrow>();
    r.add<UI_Anim_ControllableGrowSiren>();
    r.add<LevelButtonGrow>();
    r.add<heart>();
    r.add<NextButtonZoom>();
    r.add<growingbutton>();
    r.add<text_grow>();
    r.add<text_grow_Title>();
    r.add<text_grow_World>();
    r.add<language_zoom>();
    r.add<Play_Zoom>();
    r.add<button_zoom>();
    r.add<button_effect>();
    r.add<AllowOnlyButtonRaycast>();
    // Listed although it describes no fields; the type itself still has to be known.
    r.add<UI_ignore_click>();
    r.add<Confetti>();
    r.add<firework>();
    r.add<menu_animation>();
    r.add<increment_counter>();
    r.add<OscillateRotation>();
    r.add<MoveBetweenPointsSmooth>();
    r.add<DampedXYOscillation>();
    // Has no described fields either, so its alpha limits and fade time are those set in the
    // class.
    r.add<TransparencyLooper>();
    r.add<UIImageFillLoop>();
    r.add<UIParticleScaler>();
    r.add<LockZRotation>();
    r.add<UI_Animate>();
    // Shares the flipbook fields with UI_Animate but describes no play or stop operation.
    r.add<UI_Animate_random>();
}

} // namespace game
