#pragma once
// submarine_Sound: the underwater loop of a submarine level, on an object with its audio source.
// It follows the music setting, not the sound setting, and stops when an end window opens.

#include "engine/core/Component.h"

namespace game {

class submarine_Sound final : public engine::Component {
public:
    void onSecondPass() override;
    void onFrame() override;
};

} // namespace game
