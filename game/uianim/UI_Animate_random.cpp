/*
 * A timer routine restarts itself and launches the inherited flipbook chain, which ends itself on
 * the wrap.
 */
#include "game/uianim/UI_Animate_random.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/Image.h"

namespace game {

void UI_Animate_random::describe(engine::TypeBuilder<UI_Animate_random>& t) { describeFlipbook(t); }

void UI_Animate_random::onSecondPass() { m_CorotineAnimrep = startRoutine(HeartAction()); }

engine::Routine UI_Animate_random::HeartAction() {
    co_await engine::seconds(engine::random().range(4, 8));
    // The last run's wrap left this true; uncleared, the new run would end after one sprite.
    IsDone = false;
    m_CorotineAnimrep = startRoutine(HeartAction());
    startStep();
}

} // namespace game
