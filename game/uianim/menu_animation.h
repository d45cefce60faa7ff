#pragma once
// menu_animation: a pop of an element — grows by `firstfactor` a frame until scale x reaches
// `actualscale`, shrinks by `secondfactor` a frame until it is at most `minscale`, grows back to
// `actualscale`; then, with `usestars`, shows "Canvas/Victory Window/star_1". Paced per frame (it
// ignores the time scale).
//
//   startanimation()   one step; run every frame
//   resetstate()       a new pop from the current scale

#include "engine/core/Component.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class menu_animation : public engine::Component {
public:
    /// Scale x at which a grow phase stops.
    float actualscale = 0;
    /// Scale x at which the shrink phase stops.
    float minscale = 0;
    /// Per-frame growth of x, y and z.
    float firstfactor = 0;
    /// Per-frame shrinkage of x, y and z.
    float secondfactor = 0;
    bool firstgrow = true;
    bool firstskrink = false;
    bool secondgrow = false;
    /// After the pop, show the victory window's first star.
    bool usestars = false;

    void onFrame() override { startanimation(); }
    void startanimation();
    void resetstate();

    static void describe(engine::TypeBuilder<menu_animation>& t);

private:
    void addToScale(float d);
    ContentWarning missing_;
};

} // namespace game
