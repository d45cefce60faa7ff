/*
 * Plays as a chain of one-step routines: each waits, shows a sprite, advances the index and starts
 * the next. The index outlives a stop, and IsDone breaks the chain.
 */
#include "game/uianim/UI_Animate.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/Image.h"

namespace game {

void UI_Animate::describe(engine::TypeBuilder<UI_Animate>& t) {
    describeFlipbook(t);
    t.op("Func_PlayUIAnim", &UI_Animate::Func_PlayUIAnim).op("Func_StopUIAnim", &UI_Animate::Func_StopUIAnim);
}

void UI_Animate::onSecondPass() { Func_PlayUIAnim(); }

void UI_Animate::Func_PlayUIAnim() {
    IsDone = false;
    startStep();
}

void UI_Animate::Func_StopUIAnim() {
    // The handle covers only the newest step; the flag keeps any other chain from going on after
    // its own.
    IsDone = true;
    m_CorotineAnim.stop();
}

bool UI_Animate::startStep() {
    if (m_SpriteArray.empty() || !m_Image) {
        if (!warned_)
            engine::Log::warning(type().name() + " on '" + gameObject().path() +
                                 (m_Image ? "' has no sprites to show." : "' has no image to show its sprites on."));
        warned_ = true;
        return false;
    }
    m_CorotineAnim = startRoutine(Func_PlayAnimUI());
    return true;
}

engine::Routine UI_Animate::Func_PlayAnimUI() {
    co_await engine::seconds(m_Speed);
    // Wraps before showing: with 3 sprites the index reaches 3 after the last one, becomes 0, and
    // sprite 0 shows in this same step.
    if (m_IndexSprite >= static_cast<int>(m_SpriteArray.size())) {
        m_IndexSprite = 0;
        if (endsOnWrap()) IsDone = true;
    }
    if (m_Image && !m_SpriteArray.empty()) m_Image->sprite = m_SpriteArray[m_IndexSprite];
    m_IndexSprite += 1;
    // Tested after the sprite is set, so a one-shot run still shows sprite 0 and leaves the index
    // at 1.
    if (!IsDone) startStep();
}

} // namespace game
