#pragma once
// BeatingButton: what the beating buttons share — their bounds and step size, and the pulse step
// they run once per UI repaint (so its pace is the repaint rate, whatever the time scale). A shrink
// below `min` turns into a grow, a grow above `max` into a shrink; x and y change by `factor` a
// step, z never.
//
//   beat()   one step; true when it turned at the bottom. The grow half runs after the shrink
//            half in the same step, reading the scale again.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRepaintListener.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class BeatingButton : public engine::Component, public engine::UiRepaintListener {
public:
    /// Scale x below which a shrink turns.
    float min = 0.9f;
    /// Scale x above which a grow turns.
    float max = 1.0f;
    /// Scale change of x and y per step.
    float factor = 0.01f;

    template <class T> static void describeBeat(engine::TypeBuilder<T>& t) {
        t.field("min", static_cast<float T::*>(&BeatingButton::min))
            .field("max", static_cast<float T::*>(&BeatingButton::max))
            .field("factor", static_cast<float T::*>(&BeatingButton::factor));
    }

protected:
    bool beat() {
        engine::Transform& t = transform();
        bool bottomed = false;
        engine::Vec3 s = t.localScale();
        if (!*growing_) {
            if (s.x >= min) {
                t.setLocalScale({s.x - factor, s.y - factor, s.z});
            } else {
                *growing_ = true;
                bottomed = true;
            }
        }
        if (*growing_) {
            s = t.localScale();
            if (s.x <= max) t.setLocalScale({s.x + factor, s.y + factor, s.z});
            else *growing_ = false;
        }
        return bottomed;
    }

private:
    engine::RuntimeOnly<bool> growing_; // false: shrinking, as every beat starts
};

} // namespace game
