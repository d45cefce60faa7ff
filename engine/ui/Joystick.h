#pragma once
// Joystick: the on-screen stick. Press its area and drag: the handle follows the finger within
// the area's radius and the axes read the deflection; let go and it springs back to the centre.
//
//   handle          the knob (a child's rectangle, anchored at the area's centre)
//   handleRange     how far the knob travels, as a fraction of the area's half size
//   horizontal() / vertical()   -1..1 (right and up positive); direction() both
//   reset()         handle to the centre, both axes 0
//
// The finger that pressed it drives it until it lifts; other fingers are free for other controls.
// It needs a raycast-target graphic on its object (its background image) to be pressed.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerListener.h"

namespace engine {

template <class T> class TypeBuilder;
class RectTransform;

class Joystick : public Component, public PointerListener {
public:
    Ref<RectTransform> handle; ///< moved with the finger; may be empty
    float handleRange = 1;     ///< knob travel as a fraction of the area's half size

    float horizontal() const { return axes_->x; }
    float vertical() const { return axes_->y; }
    Vec2 direction() const { return *axes_; }
    void reset();

    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisabled() override { reset(); }

    static void describe(TypeBuilder<Joystick>& t);

private:
    void follow(Vec2 screenPoint);

    RuntimeOnly<Vec2> axes_;
    RuntimeOnly<int> finger_; // 0 when free, else finger id + 2 (the mouse is -1)
};

} // namespace engine
