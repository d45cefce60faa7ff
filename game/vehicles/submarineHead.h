#pragma once
// submarineHead: on a submarine part with a collider of its own; the collider takes part only
// while its submarine is the active vehicle.

#include "engine/core/Component.h"

namespace game {

class submarineHead final : public engine::Component {
public:
    void onFrame() override;
};

} // namespace game
