#pragma once
// cameradrag: lets the player drag an object sideways with the mouse, within minX..maxX. The drag
// is measured from where the press began, as a share of the main camera's view, so holding the
// mouse away from that point keeps the object moving.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class cameradrag final : public engine::Component {
public:
    /// World units moved per view width of mouse travel, every frame.
    float dragSpeed = 2;
    /// Screen pixels: where the press began.
    engine::Vec3 dragOrigin;
    /// World units: bounds of the object's x.
    float minX = 0, maxX = 0;

    void onFrame() override;

    static void describe(engine::TypeBuilder<cameradrag>& t);
};

} // namespace game
