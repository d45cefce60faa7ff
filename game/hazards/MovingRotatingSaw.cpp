/*
 * Picks the saw's visible frame once at start from the axis of the platform it rides on. Later
 * changes of the platform's type have no effect on the frames.
 */
#include "game/hazards/MovingRotatingSaw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/props/movingPlatform.h"

namespace game {

void MovingRotatingSaw::describe(engine::TypeBuilder<MovingRotatingSaw>& t) {
    t.field("movindPlatformscript", &MovingRotatingSaw::movindPlatformscript)
        .field("horizontalFrame", &MovingRotatingSaw::horizontalFrame)
        .field("verticalFrame", &MovingRotatingSaw::verticalFrame);
}

void MovingRotatingSaw::onSecondPass() {
    if (!movindPlatformscript) {
        engine::Log::error("MovingRotatingSaw on '" + gameObject().path() + "': no movingPlatform; its frames stay as placed.");
        return;
    }
    const platformTypes axis = movindPlatformscript->platform_type;
    // Any other platform type has no matching frame, so both keep the state the scene gave them.
    if (axis != platformTypes::horizontal && axis != platformTypes::vertical) return;
    const bool horizontal = axis == platformTypes::horizontal;
    // Each frame is optional and is switched independently of the other.
    if (horizontalFrame) horizontalFrame->setActive(horizontal);
    if (verticalFrame) verticalFrame->setActive(!horizontal);
}

} // namespace game
