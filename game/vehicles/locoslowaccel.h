#pragma once
// locoslowaccel: marks a locomotive root. While the active vehicle carries it the drive ramp
// takes five seconds to full input, otherwise one.

#include "engine/core/Component.h"

namespace game {

class locoslowaccel final : public engine::Component {
public:
    /// Seconds of the drive ramp while a marked vehicle is active.
    static constexpr float kSlowRampTime = 5;
    /// Seconds of the drive ramp otherwise.
    static constexpr float kNormalRampTime = 1;

    void onFrame() override;
};

} // namespace game
