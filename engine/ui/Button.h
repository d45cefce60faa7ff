#pragma once
// Button: a UI element that reacts to the pointer — events for click, press, release, enter and
// leave (bound in scene files, or added by code with addListener), and a press tint on its
// target graphic.
//
//   interactable() / setInteractable()   off: no click, no press tint (disabledColor instead)
//   onClick        pressed and released on the button, while interactable
//   onPress / onRelease / onEnter / onLeave   whatever the interactable state, as the scenes'
//                  press effects expect (a disabled button still swells when held)
//   targetGraphic / normalColor / pressedColor / disabledColor   the tint
//
// Scene files bind events as lists of {"target": path, "op": name, "arg": value} under the
// fields "onClick", "onPress", "onRelease", "onPointerEnter" (onEnter) and "onPointerLeave"
// (onLeave); the two C++ names are short because PointerListener owns onPointerEnter.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerListener.h"

namespace engine {

template <class T> class TypeBuilder;

class Button : public Component, public PointerListener {
public:
    Ref<Graphic> targetGraphic;                   ///< tinted; empty: the graphic on the button's object
    Color normalColor = Color::white();           ///< tint at rest
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};   ///< tint while held
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f}; ///< tint while not interactable

    Event onClick;
    Event onPress;
    Event onRelease;
    Event onEnter;
    Event onLeave;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    /// Held down by some pointer.
    bool pressed() const { return *pressedBy_ > 0; }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;

    void onEnabled() override;
    void onDisabled() override;

    static void describe(TypeBuilder<Button>& t);

private:
    Graphic* target() const;
    void applyTint() const;

    bool interactable_ = true;
    RuntimeOnly<int> pressedBy_; // pointers holding it
};

} // namespace engine
