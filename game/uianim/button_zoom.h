#pragma once
// button_zoom: a button that swells to 1.07 times its scene-start scale while pressed — computed
// from that stored scale, so a second press without a release stays at 1.07.
//
//   MouseDown()   logs "as", then (x × 1.07, y × 1.07, z)
//   MouseUp()     back to the stored scale

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class button_zoom : public engine::Component {
public:
    void onSecondPass() override;
    void MouseDown();
    void MouseUp();

    static void describe(engine::TypeBuilder<button_zoom>& t);

private:
    engine::Vec3 scale_{1, 1, 1};
};

} // namespace game
