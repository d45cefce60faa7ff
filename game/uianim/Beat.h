#pragma once
// Beat: the pulse step that the beating buttons share, run once per UI repaint (so its pace is
// the repaint rate, whatever the time scale). A shrink below `min` turns into a grow, a grow above
// `max` into a shrink; x and y change by `factor` a step, z never.

#include "engine/core/Transform.h"

namespace game {

struct Beat {
    bool grow = false;
    bool shrink = true;

    /// One step on `t`'s local scale; true when this step turned at the bottom. The grow part
    /// runs after the shrink part in the same step, reading the scale again.
    bool step(engine::Transform& t, float min, float max, float factor) {
        bool bottomed = false;
        engine::Vec3 s = t.localScale();
        if (shrink) {
            if (s.x >= min) {
                t.setLocalScale({s.x - factor, s.y - factor, s.z});
            } else {
                grow = true;
                shrink = false;
                bottomed = true;
            }
        }
        if (grow) {
            s = t.localScale();
            if (s.x <= max) {
                t.setLocalScale({s.x + factor, s.y + factor, s.z});
            } else {
                grow = false;
                shrink = true;
            }
        }
        return bottomed;
    }
};

} // namespace game
