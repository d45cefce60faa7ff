#pragma once
// button_effect: a button at `maxcale` while the pointer is on it or presses it, and at `minscale`
// once the pointer leaves or lets go (a press dragged off the button drops back as it leaves).

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class button_effect : public engine::Component, public engine::PointerListener {
public:
    /// The resting scale, all three axes.
    float minscale = 0;
    /// The hovered or pressed scale.
    float maxcale = 0;

    void onPointerEnter(const engine::PointerEvent&) override { setScale(maxcale); }
    void onPointerDown(const engine::PointerEvent&) override { setScale(maxcale); }
    void onPointerExit(const engine::PointerEvent&) override { setScale(minscale); }
    void onPointerUp(const engine::PointerEvent&) override { setScale(minscale); }

    static void describe(engine::TypeBuilder<button_effect>& t);

private:
    void setScale(float s);
};

} // namespace game
