#pragma once
// UI_Animate: a flipbook — shows the sprites of `m_SpriteArray` on `m_Image` one after another,
// `m_Speed` game seconds each (at least one frame each), looping from the scene start until
// Func_StopUIAnim. The first sprite shows `m_Speed` seconds after the start.
//
//   Func_PlayUIAnim()   plays on from the stored index (called again while playing, a second
//                       chain runs and both advance the one index)
//   Func_StopUIAnim()   the sprite shown last stays
//
// A flipbook without sprites or without an image logs once and does nothing.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {
class Image;
template <class T> class TypeBuilder;
}

namespace game {

class UI_Animate : public engine::Component {
public:
    engine::Ref<engine::Image> m_Image;
    std::vector<engine::SpriteRef> m_SpriteArray;
    float m_Speed = 0.02f; ///< seconds each sprite stays

    void Func_PlayUIAnim();
    void Func_StopUIAnim();

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<UI_Animate>& t);

protected:
    template <class T> static void describeFlipbook(engine::TypeBuilder<T>& t);
    /// Starts one frame step and keeps its handle; false (logged once) when there is nothing to show.
    bool startStep();
    /// A run of a one-shot flipbook ends on the step that wraps to the first sprite.
    virtual bool endsOnWrap() const { return false; }

    int m_IndexSprite = 0;
    engine::RoutineHandle m_CorotineAnim;
    bool IsDone = false;

private:
    engine::Routine Func_PlayAnimUI();
    bool warned_ = false;
};

template <class T>
void UI_Animate::describeFlipbook(engine::TypeBuilder<T>& t) {
    t.field("m_Image", static_cast<engine::Ref<engine::Image> T::*>(&UI_Animate::m_Image))
        .field("m_SpriteArray", static_cast<std::vector<engine::SpriteRef> T::*>(&UI_Animate::m_SpriteArray))
        .field("m_Speed", static_cast<float T::*>(&UI_Animate::m_Speed));
}

} // namespace game
