#pragma once
// NextButtonZoom: switches on the `heart` of its object 3 real seconds after the object's
// two-phase grow (UI_Anim_ControllableDoubleGrow) first ends — once in the object's life, so a
// button hidden and grown again keeps beating without a second delay.

#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class UI_Anim_ControllableDoubleGrow;

class NextButtonZoom : public engine::Component {
public:
    void onFrame() override;

    static void describe(engine::TypeBuilder<NextButtonZoom>& t);

private:
    engine::Routine ActivateScript();
    engine::RuntimeOnly<bool> scriptActivated_;
    /// Real seconds between the end of the grow and the first beat.
    float waittime_ = 3;
    ContentWarning missing_;
    engine::KeptComponent<UI_Anim_ControllableDoubleGrow> grow_; // beside it, asked every frame
};

} // namespace game
