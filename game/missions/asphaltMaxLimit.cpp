/*
 * Trigger contacts with the named floor latch ashphaltRisen and clear the rise flag on the sibling
 * collider. Enter forwards to stay, so the first contact already counts, and a missing sibling
 * does not prevent the latch.
 */
#include "game/missions/asphaltMaxLimit.h"

#include "engine/core/Reflect.h"
#include "game/missions/AsphaltRise.h"
#include "game/missions/FillFloor.h"

namespace game {

void asphaltMaxLimit::describe(engine::TypeBuilder<asphaltMaxLimit>& t) {
    t.field("ashphaltRisen", &asphaltMaxLimit::ashphaltRisen);
}

void asphaltMaxLimit::onTriggerEnter(engine::Collider2D& other) { onTriggerStay(other); }

void asphaltMaxLimit::onTriggerStay(engine::Collider2D& other) {
    if (!isFloor(other, "Asphalt_Floor")) return;
    if (auto* rise = siblingComponent<AsphaltRise>(gameObject(), "Asphalt_Collider")) rise->asphaltRiseAction = false;
    ashphaltRisen = true;
}

} // namespace game
