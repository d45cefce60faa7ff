#pragma once
// DrillBit: the turning bit of a drill or a screw. The action button switches `startAction`; the
// digging props and the stone-wall brake read it. While it runs the bit's animator plays at
// `drillSpeed`; stopped, the animation freezes where it is.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class DrillBit final : public engine::Component {
public:
    bool startAction = false;
    /// Playback speed of the bit's animator while it runs.
    float drillSpeed = 1;
    /// The animator on the bit's own object, taken when the scene starts.
    engine::Ref<engine::Animator> anim;

    void onSecondPass() override;
    void onFrame() override;
    void drillMovement();

    static void describe(engine::TypeBuilder<DrillBit>& t);
};

} // namespace game
