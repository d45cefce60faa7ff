#pragma once
// MissionLookup: how the level reaches its mission record and goal tracker — on the object
// "MissionController", found at the moment of use.

namespace game {

class Mission_Control;
class MissionTracker;

Mission_Control* missionRecord();
MissionTracker* missionTracker();

} // namespace game
