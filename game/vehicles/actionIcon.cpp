/*
 * Binds each tool icon reference of an action button to its field name for reflection.
 */
#include "game/vehicles/actionIcon.h"

#include "engine/core/Reflect.h"

namespace game {

void actionIcon::describe(engine::TypeBuilder<actionIcon>& t) {
    // Torpedo has no entry: the tool values run from 0 to 11, but the icons end at CannonBall, 10.
    t.field("Hook", &actionIcon::Hook)
        .field("Magnet", &actionIcon::Magnet)
        .field("Drill", &actionIcon::Drill)
        .field("Saw", &actionIcon::Saw)
        .field("Jackhammer", &actionIcon::Jackhammer)
        .field("Screw", &actionIcon::Screw)
        .field("Water", &actionIcon::Water)
        .field("Concrete", &actionIcon::Concrete)
        .field("Asphalt", &actionIcon::Asphalt)
        .field("Missile", &actionIcon::Missile)
        .field("CannonBall", &actionIcon::CannonBall);
}

} // namespace game
