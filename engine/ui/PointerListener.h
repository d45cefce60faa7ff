#pragma once
// PointerListener: a mixin for components that want the pointer events of their UI element.
// Derive from it next to engine::Component and override what you need.
//
//   PointerEvent     where the pointer is and which finger it is (-1: the mouse)
//   onPointerDown    pressed on the element
//   onPointerUp      the press that began on the element ended (wherever the pointer is now)
//   onPointerClick   pressed and released on the element
//   onPointerEnter / onPointerExit   the pointer moved onto / off the element
//   onPointerDrag    the pointer that pressed the element moved while held
//
// An element's events go to the nearest object, from the hit graphic up, that has an enabled
// listener, and to every enabled listener on that object.

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;     ///< screen pixels, origin bottom left
    int fingerId = -1; ///< touch finger id; -1 for the mouse
};

class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
};

} // namespace engine
