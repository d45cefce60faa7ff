#pragma once
// shipSink: on a holder object under a ship; once every part under the holder is gone the ship is
// released (its y freeze lifted, its collider off) and sinks.

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class shipSink final : public engine::Component {
public:
    /// The ship has been released.
    bool disableStarted = false;

    void onFrame() override;
    void sinkShip();

    static void describe(engine::TypeBuilder<shipSink>& t);
};

} // namespace game
