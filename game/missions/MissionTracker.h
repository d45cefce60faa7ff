#pragma once
// MissionTracker: the level's goal tracker on "MissionController". The level controller reads
// whether the first mission text has been shown (the mission arrow waits for it) and clears the
// typing flag when it closes the mission window. The goal checks join it with the goal record.

#include "engine/core/Component.h"

namespace game {

class MissionTracker : public engine::Component {
public:
    bool InitialMissionGoalTextDisplayed = false;
    /// A mission text is on display and its reading time runs.
    bool missionTypingOngoing = false;
};

} // namespace game
