/*
 * The timer keeps calling after the target is reached, and those calls return at once; a target no
 * higher than the current count leaves the label's text as it is.
 */
#include "game/uianim/increment_counter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Label.h"

#include <string>

namespace game {

void increment_counter::describe(engine::TypeBuilder<increment_counter>& t) {
    t.field("bunny", &increment_counter::bunny).field("coincount", &increment_counter::coincount);
}

void increment_counter::onSecondPass() {
    startTimer([this] { countUp(); }, 0, 0.0025f);
}

void increment_counter::countUp() {
    if (*localcount_ >= coincount) return;
    ++*localcount_;
    if (auto* label = gameObject().getComponent<engine::Label>()) label->text = std::to_string(*localcount_);
}

} // namespace game
