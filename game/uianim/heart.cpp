#include "game/uianim/heart.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"

namespace game {

void heart::describe(engine::TypeBuilder<heart>& t) {
    describeBeat(t);
}

void heart::onSecondPass() { startRoutine(HeartAction()); }

engine::Routine heart::HeartAction() {
    for (;;) {
        *count_ = engine::random().range(2, 4);
        *startAction_ = true;
        co_await engine::realSeconds(static_cast<float>(engine::random().range(5, 10)));
    }
}

void heart::onUiRepaint() {
    if (!*startAction_) return;
    // The bottom is counted after the whole step, so the step that ends a burst still grows.
    if (beat() && ++*localCount_ >= *count_) {
        *localCount_ = 0;
        *startAction_ = false;
    }
}

} // namespace game
