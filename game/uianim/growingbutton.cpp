#include "game/uianim/growingbutton.h"

#include "engine/core/Reflect.h"

namespace game {

void growingbutton::describe(engine::TypeBuilder<growingbutton>& t) {
    t.field("min", &growingbutton::min).field("max", &growingbutton::max).field("factor", &growingbutton::factor);
}

} // namespace game
