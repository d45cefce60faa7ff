#pragma once
// TypeWriter: the mission window's text on "MissionText". The level controller hands it the text
// to show and asks it to start (or stop) typing; the typing and the reading time join it with the
// goal tracker.

#include "engine/core/Component.h"

#include <string>

namespace game {

class TypeWriter : public engine::Component {
public:
    std::string missionText;
    /// A request to start typing `missionText` on the next frame.
    bool starttyping = false;
};

} // namespace game
