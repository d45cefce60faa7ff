#pragma once
// MissionTracker: the level's goal tracker beside Mission_Control on "MissionController".
//
//   every frame        the success countdown (which walks the goals), the intro text once the
//                      level intro has ended, the clock label "Time" shown only with a time limit
//   startMission       the intro text, for scene bindings
//   the goal walk      goals in list order; a met goal that is not the last shows its text once
//   the countdown      three game seconds while every goal is met, no mission text is up or being
//                      read and the level has not failed; then the success window, once
//
// The level controller reads InitialMissionGoalTextDisplayed (the mission arrow waits for it)
// and clears missionTypingOngoing when it closes the mission window; TypeWriter sets it.

#include "engine/core/CachedFind.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/missions/Mission_Control.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Fire;
class GameScript;
class LevelObjects;
class VehicleFillDetector;
class asphaltAllignment;
class concreteAllignment;

class MissionTracker final : public engine::Component {
public:
    bool missionSuccessfulTriggered = false;
    /// The countdown has run out; final for the level.
    bool waitTimeMissionSuccessfulAchieved = false;
    /// Length of the success countdown, game seconds.
    float waitTimeMissionSuccessful = 3;
    /// Game seconds counted in the current countdown.
    float CounterMissionSuccessful = 0;
    /// Elapsed share of the countdown, whole percent.
    int CounterMissionSuccessfulPercentage = 0;
    bool startMissionFlag = false;
    /// A mission text is on display and its reading time runs.
    bool missionTypingOngoing = false;
    int countdownTimeIntCurrent = 0;
    /// The digit last announced by a tick.
    int countdownTimeIntOld = 0;
    bool InitialMissionGoalTextDisplayed = false;
    bool ObjectsArragedMissionGoalTextDisplayed = false;
    bool ObjectsMovedMissionGoalTextDisplayed = false;
    bool ObjectsFireExtinguishedMissionGoalTextDisplayed = false;
    bool ObjectsDestroyedMissionGoalTextDisplayed = false;
    bool VehiclesMovedMissionGoalTextDisplayed = false;
    bool ConcreteFillMissionGoalTextDisplayed = false;
    bool AsphaltLayMissionGoalTextDisplayed = false;

    void startMission();
    engine::Routine ShowMainMissionText();
    void CheckSuccessfulStatus();
    bool CheckLevelCompletionStatus();
    bool CheckArrangeObjStatus();
    bool CheckMoveObjStatus();
    bool CheckFireObjStatus();
    bool CheckDestroyObjStatus();
    bool CheckVehicleMoveObjStatus();
    bool CheckConcreteFillStatus();
    bool CheckAsphaltLayStatus();
    void DisplayMissionText(const std::string& missionText, bool displayStatus);
    void MissionSuccessfulSequence();
    void playCountdownTime();

    void onFrame() override;

    static void describe(engine::TypeBuilder<MissionTracker>& t);

private:
    bool check(Mission_Control::MiniMissionTypes type);
    bool& textShown(Mission_Control::MiniMissionTypes type);
    /// Every one of the first `count` entries of `list` is met (`met` takes an entry and its
    /// index); a count past the list's end is reported and the missing entries skipped.
    bool allListed(const char* listName, const std::vector<engine::Ref<engine::GameObject>>& list, int count,
                   const std::function<bool(engine::GameObject*, size_t)>& met);
    /// The T a goal reads on `object`, kept in `kept`; reported when a listed object lacks it.
    template <class T> T* goalComponent(engine::GameObject* object, const char* listName, engine::KeptComponent<T>& kept);
    /// trunc(length) - trunc(counted): "3" for the first second, "0" from the third on.
    int countdownDigit() const;
    /// Logs a fault of the mission record once per level.
    void reportOnce(const std::string& what);

    /// The Mission_Control beside it (null without one).
    Mission_Control* missionRecord() const;

    std::vector<std::string> reported_;
    // Asked for many times a frame by the goal walk.
    mutable engine::KeptComponent<Mission_Control> record_;
    // What each goal reads on its listed objects every frame, by list entry.
    std::vector<engine::KeptComponent<LevelObjects>> arranged_, moved_;
    std::vector<engine::KeptComponent<Fire>> fires_;
    std::vector<engine::KeptComponent<VehicleFillDetector>> detectors_;
    engine::KeptComponent<concreteAllignment> concrete_;
    engine::KeptComponent<asphaltAllignment> asphalt_;
    // Looked for every frame; kept while the world's find could not answer differently.
    engine::CachedFind clock_{"Canvas/ControlsWindow/Time"};
    engine::CachedChildFind circle_{"Circle"}, digit_{"Countdown"};
};

} // namespace game
