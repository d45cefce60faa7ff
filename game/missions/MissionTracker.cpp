/*
 * Walks the level's goal list every frame and, once all goals hold together, runs a countdown that
 * ends in the success window. The walk stops at the first unmet goal, so goals are taken in list
 * order. The countdown starts again from zero whenever a goal is lost, a mission window opens or
 * the level fails. Goals are polled from flags on other components, and only the fact that a text
 * was shown is remembered. The countdown also needs startMission to have run, which onFrame calls
 * after the cinema effect.
 */
#include "game/missions/MissionTracker.h"

#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/level/GameScript.h"
#include "game/level/Haptic.h"
#include "game/frontend/LanguageCode.h"
#include "game/level/LevelLookup.h"
#include "game/missions/LevelObjects.h"
#include "game/missions/VehicleFillDetector.h"
#include "game/missions/asphaltAllignment.h"
#include "game/missions/concreteAllignment.h"
#include "game/props/Fire.h"

#include <algorithm>
#include <cmath>

namespace game {

void MissionTracker::describe(engine::TypeBuilder<MissionTracker>& t) {
    t.field("missionSuccessfulTriggered", &MissionTracker::missionSuccessfulTriggered)
        .field("waitTimeMissionSuccessfulAchieved", &MissionTracker::waitTimeMissionSuccessfulAchieved)
        .field("CounterMissionSuccessful", &MissionTracker::CounterMissionSuccessful)
        .field("CounterMissionSuccessfulPercentage", &MissionTracker::CounterMissionSuccessfulPercentage)
        .field("startMissionFlag", &MissionTracker::startMissionFlag)
        .field("missionTypingOngoing", &MissionTracker::missionTypingOngoing)
        .field("countdownTimeIntCurrent", &MissionTracker::countdownTimeIntCurrent)
        .field("countdownTimeIntOld", &MissionTracker::countdownTimeIntOld)
        .field("InitialMissionGoalTextDisplayed", &MissionTracker::InitialMissionGoalTextDisplayed)
        .field("ObjectsArragedMissionGoalTextDisplayed", &MissionTracker::ObjectsArragedMissionGoalTextDisplayed)
        .field("ObjectsMovedMissionGoalTextDisplayed", &MissionTracker::ObjectsMovedMissionGoalTextDisplayed)
        .field("ObjectsFireExtinguishedMissionGoalTextDisplayed", &MissionTracker::ObjectsFireExtinguishedMissionGoalTextDisplayed)
        .field("ObjectsDestroyedMissionGoalTextDisplayed", &MissionTracker::ObjectsDestroyedMissionGoalTextDisplayed)
        .field("VehiclesMovedMissionGoalTextDisplayed", &MissionTracker::VehiclesMovedMissionGoalTextDisplayed)
        .field("ConcreteFillMissionGoalTextDisplayed", &MissionTracker::ConcreteFillMissionGoalTextDisplayed)
        .field("AsphaltLayMissionGoalTextDisplayed", &MissionTracker::AsphaltLayMissionGoalTextDisplayed);
    t.op("startMission", &MissionTracker::startMission);
}

namespace {

using Type = Mission_Control::MiniMissionTypes;
using Group = Mission_Control::TextGroup;

constexpr int kGoalTypes = 7;

bool validType(Type type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < kGoalTypes; }

// Goal type n's text group follows the intro's.
Group completedText(Type type) { return static_cast<Group>(static_cast<int>(type) + 1); }


bool missionWindowUp() {
    GameScript* level = levelController();
    return level && level->MissionDisplayed;
}

} // namespace

void MissionTracker::reportOnce(const std::string& what) {
    // The checks run every frame, so one fault in the level's data would flood the log. The text
    // itself is the key: the same message is dropped, while one with another number or object is
    // written.
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    reported_.push_back(what);
    engine::Log::error("Mission record on '" + gameObject().path() + "': " + what);
}

// ---- every frame ----

Mission_Control* MissionTracker::missionRecord() const { return record_.get(&gameObject()); }

void MissionTracker::onFrame() {
    CheckSuccessfulStatus();
    GameScript* level = levelController();
    // The intro routine marks the intro handled within this call, so it starts once.
    if (level && level->cinemaEffectCompleted && !InitialMissionGoalTextDisplayed) startMission();
    if (engine::GameObject* clock = clock_.get(engine::world())) {
        // Without a record the clock is hidden, just as when hastime is false.
        const Mission_Control* record = missionRecord();
        clock->setActive(record && record->hastime);
    }
}

// The routine runs up to its first wait within this call, so the intro text is handled before the
// flag lets the countdown run.
void MissionTracker::startMission() {
    startRoutine(ShowMainMissionText());
    startMissionFlag = true;
}

engine::Routine MissionTracker::ShowMainMissionText() {
    if (const Mission_Control* record = missionRecord())
        if (const int code = storedLanguage(); code >= 0 && code < Mission_Control::kLanguages)
            DisplayMissionText(record->text(Group::MissionIntro, code), InitialMissionGoalTextDisplayed);
    // Set after the call because DisplayMissionText needs it false, both to show the text and to
    // leave out the chime. It is set even without a record or a usable language, or onFrame would
    // start the mission again every frame.
    InitialMissionGoalTextDisplayed = true;
    co_await engine::nextFrame();
}

// ---- the goal walk ----

bool MissionTracker::CheckLevelCompletionStatus() {
    const Mission_Control* record = missionRecord();
    if (!record) {
        reportOnce("no Mission_Control beside the tracker; the level has no goals");
        // Without a record the level counts as complete whenever no mission window is up.
        return !missionWindowUp();
    }
    const int listed = static_cast<int>(record->MiniMissionTypesList.size());
    if (record->miniMisionCount > listed)
        reportOnce("miniMisionCount " + std::to_string(record->miniMisionCount) + " is more than the " + std::to_string(listed) +
                   " goals of MiniMissionTypesList; the missing goals are skipped");
    // A count of 4 with 3 listed goals walks 3, and a count of 2 walks only the first 2. With 0
    // the loop is skipped and the level is complete unless a window is up.
    const int count = std::min(record->miniMisionCount, listed);
    for (int index = 0; index < count; ++index) {
        const Type type = record->MiniMissionTypesList[static_cast<size_t>(index)];
        if (!validType(type)) {
            reportOnce("MiniMissionTypesList item " + std::to_string(index) + " is goal kind " +
                       std::to_string(static_cast<int>(type)) + ", not one of 0..6; it is skipped");
            continue;
        }
        // Earlier goals are checked again on every walk, so one that was met and then undone holds
        // up those behind it.
        if (!check(type)) return false;
        // Of three goals only the first two get a text here; the last leads to the countdown
        // instead. While a window is up the text is put off, not dropped: its flag stays false and
        // a later walk shows it.
        if (missionWindowUp() || index >= count - 1) continue;
        // Two goals of one kind share this flag, so their text is shown once.
        bool& shown = textShown(type);
        if (const int code = storedLanguage(); code >= 0 && code < Mission_Control::kLanguages)
            DisplayMissionText(record->text(completedText(type), code), shown);
        shown = true;
    }
    return !missionWindowUp();
}

bool MissionTracker::check(Type type) {
    switch (type) {
    case Type::arrangeLevelObjects: return CheckArrangeObjStatus();
    case Type::moveLevelObjects: return CheckMoveObjStatus();
    case Type::extinguishFire: return CheckFireObjStatus();
    case Type::destroyObjects: return CheckDestroyObjStatus();
    case Type::moveVehicle: return CheckVehicleMoveObjStatus();
    case Type::fillConcrete: return CheckConcreteFillStatus();
    case Type::layAsphalt: return CheckAsphaltLayStatus();
    }
    return true;
}

bool& MissionTracker::textShown(Type type) {
    switch (type) {
    case Type::arrangeLevelObjects: return ObjectsArragedMissionGoalTextDisplayed;
    case Type::moveLevelObjects: return ObjectsMovedMissionGoalTextDisplayed;
    case Type::extinguishFire: return ObjectsFireExtinguishedMissionGoalTextDisplayed;
    case Type::destroyObjects: return ObjectsDestroyedMissionGoalTextDisplayed;
    case Type::moveVehicle: return VehiclesMovedMissionGoalTextDisplayed;
    case Type::fillConcrete: return ConcreteFillMissionGoalTextDisplayed;
    case Type::layAsphalt: return AsphaltLayMissionGoalTextDisplayed;
    }
    return AsphaltLayMissionGoalTextDisplayed; // not reached: the walk skips other kinds
}

// ---- goal checks ----

bool MissionTracker::allListed(const char* listName, const std::vector<engine::Ref<engine::GameObject>>& list, int count,
                               const std::function<bool(engine::GameObject*, size_t)>& met) {
    const int listed = static_cast<int>(list.size());
    if (count > listed)
        reportOnce(std::string("the count of ") + listName + " is " + std::to_string(count) + " but it lists " +
                   std::to_string(listed) + "; the missing entries are skipped");
    // Entries beyond the count are ignored, and a count of 0 is met at once. The loop stops at the
    // first failure. An unset or destroyed entry arrives as null, and met decides what that means.
    const int n = std::min(count, listed);
    for (int i = 0; i < n; ++i)
        if (!met(list[static_cast<size_t>(i)].get(), static_cast<size_t>(i))) return false;
    return true;
}

namespace {
// Entry i of a list's kept goal components, made on first use.
template <class T>
engine::KeptComponent<T>& entry(std::vector<engine::KeptComponent<T>>& kept, size_t i) {
    // Slot i stays with list entry i. Growing can move the elements, so the returned reference is
    // for immediate use, not for keeping.
    if (kept.size() <= i) kept.resize(i + 1);
    return kept[i];
}
} // namespace

template <class T>
T* MissionTracker::goalComponent(engine::GameObject* object, const char* listName, engine::KeptComponent<T>& kept) {
    // A null object gives null without a report; only an object that lacks the component is
    // reported.
    if (!object) return nullptr;
    T* c = kept.get(object);
    if (!c) reportOnce("'" + object->path() + "' in " + listName + " has no " + engine::TypeInfo::of<T>().name());
    return c;
}

bool MissionTracker::CheckArrangeObjStatus() {
    // The walk has found the record before it calls any check, which is why it is dereferenced
    // without a test here and in the checks below.
    const Mission_Control& r = *missionRecord();
    return allListed("ArrangeObjList", r.ArrangeObjList, r.arrangeObjCount, [this](engine::GameObject* o, size_t i) {
        auto* mark = goalComponent(o, "ArrangeObjList", entry(arranged_, i));
        // An object still on the hook does not count; it must be released while it covers its
        // outline.
        return mark && mark->arranged && !mark->jointConnected;
    });
}

bool MissionTracker::CheckMoveObjStatus() {
    const Mission_Control& r = *missionRecord();
    return allListed("MoveObjList", r.MoveObjList, r.moveObjCount, [this](engine::GameObject* o, size_t i) {
        auto* mark = goalComponent(o, "MoveObjList", entry(moved_, i));
        return mark && mark->moved && !mark->jointConnected;
    });
}

bool MissionTracker::CheckFireObjStatus() {
    const Mission_Control& r = *missionRecord();
    return allListed("FireObjList", r.FireObjList, r.fireObjCount, [this](engine::GameObject* o, size_t i) {
        auto* fire = goalComponent(o, "FireObjList", entry(fires_, i));
        return fire && fire->fireExtinguished;
    });
}

bool MissionTracker::CheckDestroyObjStatus() {
    const Mission_Control& r = *missionRecord();
    // Here null is the goal, as a destroyed object reads as null; an entry that was never set
    // counts as destroyed too. In the other lists null means unmet.
    return allListed("DestroyObjList", r.DestroyObjList, r.destroyObjCount, [](engine::GameObject* o, size_t) { return o == nullptr; });
}

bool MissionTracker::CheckVehicleMoveObjStatus() {
    const Mission_Control& r = *missionRecord();
    return allListed("VehicleMoveObjList", r.VehicleMoveObjList, r.VehiclemoveObjCount, [this](engine::GameObject* o, size_t i) {
        auto* detector = goalComponent(o, "VehicleMoveObjList", entry(detectors_, i));
        return detector && detector->moved;
    });
}

bool MissionTracker::CheckConcreteFillStatus() {
    const Mission_Control& r = *missionRecord();
    // The unset reference then passes through goalComponent as null and leaves the goal unmet, so
    // the level cannot be completed in that state.
    if (!r.ConcreteFillObj) reportOnce("fillConcrete is listed but ConcreteFillObj is not set");
    auto* fill = goalComponent(r.ConcreteFillObj.get(), "ConcreteFillObj", concrete_);
    return fill && fill->concreteRisen;
}

bool MissionTracker::CheckAsphaltLayStatus() {
    const Mission_Control& r = *missionRecord();
    if (!r.AsphaltLayObj) reportOnce("layAsphalt is listed but AsphaltLayObj is not set");
    auto* road = goalComponent(r.AsphaltLayObj.get(), "AsphaltLayObj", asphalt_);
    return road && road->ashphaltRisen;
}

// ---- texts ----

void MissionTracker::DisplayMissionText(const std::string& missionText, bool displayStatus) {
    if (displayStatus) return;
    if (GameScript* level = levelController()) level->createMissionWindow(missionText);
    // The chime plays only when soundStatus is 0. The intro opens without it because its flag is
    // still false at that point; the haptic pulse follows either way.
    if (engine::prefs().getInt("soundStatus") == 0 && InitialMissionGoalTextDisplayed)
        if (engine::GameObject* window = engine::world().find("Canvas/MissionWindow"))
            if (auto* chime = window->getComponent<engine::AudioSource>()) chime->play();
    hapticPulse(platform::HapticKind::MediumImpact);
}

// ---- the success countdown ----

void MissionTracker::CheckSuccessfulStatus() {
    const bool complete = CheckLevelCompletionStatus();
    GameScript* level = levelController();
    // A failed level must not win: the failed window leaves time running, and a countdown that
    // ran out behind it would open the success window and the next level.
    const bool failed = level && level->missionEnd;
    // Parts of the display that are missing are skipped one by one; the timing below does not
    // depend on them.
    engine::GameObject* countdown = level ? level->CountDownTimer.get() : nullptr;
    engine::GameObject* circleObject = countdown ? circle_.get(*countdown) : nullptr;
    engine::GameObject* digitObject = countdown ? digit_.get(*countdown) : nullptr;
    auto* circle = circleObject ? circleObject->getComponent<engine::Image>() : nullptr;
    auto* digit = digitObject ? digitObject->getComponent<engine::Label>() : nullptr;

    // All conditions must hold in every frame of the wait. A single frame without them clears the
    // counter, so an object knocked off its outline just before the end starts the full wait anew.
    // Once the wait has been achieved, this branch also keeps the countdown from running a second
    // time.
    if (!(complete && !waitTimeMissionSuccessfulAchieved && !missionTypingOngoing && startMissionFlag && !failed)) {
        if (countdown) countdown->setActive(false);
        if (circle) circle->setFillAmount(1);
        if (digit) digit->text.clear();
        CounterMissionSuccessful = 0;
        return;
    }
    CounterMissionSuccessful += engine::clock().deltaTime();
    // The display below is still updated in the frame that passes the limit; the next frame takes
    // the branch above and hides it.
    if (CounterMissionSuccessful > waitTimeMissionSuccessful) {
        waitTimeMissionSuccessfulAchieved = true;
        MissionSuccessfulSequence();
    }
    if (countdown) countdown->setActive(true);
    // With a wait of 3 s and 1.5 s counted, the percentage is 50 and the circle is half full. The
    // cast cuts fractions, so the circle moves in whole percents.
    CounterMissionSuccessfulPercentage = static_cast<int>(CounterMissionSuccessful / waitTimeMissionSuccessful * 100);
    if (circle) circle->setFillAmount(1 - CounterMissionSuccessfulPercentage / 100.f);
    if (digit) digit->text = std::to_string(countdownDigit());
    playCountdownTime();
}

int MissionTracker::countdownDigit() const {
    // Both times are cut before the subtraction: a wait of 3 s shows 3 during the first second, 2
    // during the next and 1 during the last.
    return static_cast<int>(std::trunc(waitTimeMissionSuccessful)) - static_cast<int>(std::trunc(CounterMissionSuccessful));
}

void MissionTracker::MissionSuccessfulSequence() {
    if (missionSuccessfulTriggered) return;
    // Set before the window is opened, so a repeated call cannot open a second one.
    missionSuccessfulTriggered = true;
    if (GameScript* level = levelController()) level->createSuccessfulWindow();
}

void MissionTracker::playCountdownTime() {
    countdownTimeIntCurrent = countdownDigit();
    // This runs on every counting frame, but goes on only when the digit changes; otherwise a tick
    // would start about 60 times a second at 60 frames a second. The sound needs soundStatus 0,
    // the pulse does not.
    if (countdownTimeIntCurrent == countdownTimeIntOld) return;
    countdownTimeIntOld = countdownTimeIntCurrent;
    GameScript* level = levelController();
    if (engine::prefs().getInt("soundStatus") == 0 && level && level->CountDownTimer)
        if (auto* tick = level->CountDownTimer->getComponent<engine::AudioSource>()) tick->play();
    hapticPulse(platform::HapticKind::MediumImpact);
}

} // namespace game
