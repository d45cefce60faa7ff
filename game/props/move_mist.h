#pragma once
// move_mist: a background mist that drifts one screen width every `speed` game seconds and stops
// ten screen widths from the origin.

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class move_mist final : public engine::Component {
public:
    /// True: drifts towards +x; false: towards -x.
    bool direction = false;
    /// Game seconds per screen width; 0 or less: the mist stands still.
    float speed = 50;

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<move_mist>& t);
};

} // namespace game
