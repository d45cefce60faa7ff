#pragma once
// Mission_Control: the level's mission record on "MissionController", filled in by the level's
// author and read by the goal tracker, the level controller (mission arrow) and the clock.
//
//   MissionIntroText_...                 the intro text, one field per language
//   miniMisionCount, MiniMissionTypesList the goals, walked in list order
//   <goal> lists and counts               the objects each goal looks at; only the first count
//                                         entries take part
//   <goal>CompletedText_...               the text shown when a goal (not the last) is met
//   hastime / MissionTime                 the time limit and its clock
//   hasArrow / arrowtype / arrowtime      the mission hint arrow
//   text(group, language)                 a text group's field for a language code
//
// Each text group is fifteen fields whose names end in the language they are written in, in the
// order of the codes stored under "language".

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

// The languages in the order of their codes; X(prefix, language) once per language.
#define MISSION_LANGUAGES(X, prefix)                                                                       \
    X(prefix, BritishEnglish) X(prefix, Hindi) X(prefix, Portugese) X(prefix, Spanish) X(prefix, German)    \
    X(prefix, Indonesian) X(prefix, AmericanEnglish) X(prefix, Russian) X(prefix, Korean) X(prefix, Japanese) \
    X(prefix, Arabic) X(prefix, French) X(prefix, Italian) X(prefix, Chinese) X(prefix, Danish)

#define MISSION_TEXT_MEMBER(prefix, language) std::string prefix##_##language;
#define MISSION_TEXT_GROUP(prefix) MISSION_LANGUAGES(MISSION_TEXT_MEMBER, prefix)

namespace game {

class Mission_Control final : public engine::Component {
public:
    enum class MiniMissionTypes : int32_t {
        arrangeLevelObjects = 0, moveLevelObjects = 1, extinguishFire = 2, destroyObjects = 3,
        moveVehicle = 4, fillConcrete = 5, layAsphalt = 6
    };
    friend constexpr std::array<const char*, 7> enumNames(MiniMissionTypes) {
        return {"arrangeLevelObjects", "moveLevelObjects", "extinguishFire", "destroyObjects",
                "moveVehicle",         "fillConcrete",     "layAsphalt"};
    }
    enum class ArrowType : int32_t { right = 0, left = 1 };
    friend constexpr std::array<const char*, 2> enumNames(ArrowType) { return {"right", "left"}; }

    /// The text groups of the record: the intro, then one per goal type in the order of the types.
    enum class TextGroup { MissionIntro, arrangeObjCompleted, moveObjCompleted, fireObjCompleted, destroyObjCompleted,
                           VehiclemoveObjCompleted, ConcreteFillObjCompleted, AsphaltLayObjCompleted };
    static constexpr int kLanguages = 15;

    MISSION_TEXT_GROUP(MissionIntroText)
    int miniMisionCount = 0;
    /// The level has a time limit: the clock shows and counts down from MissionTime.
    bool hastime = false;
    bool hasArrow = false;
    /// The arrow is authored pointing right; `left` mirrors it.
    ArrowType arrowtype = ArrowType::right;
    /// Seconds of game time the arrow may show in the level.
    int arrowtime = 0;
    /// The time limit, seconds.
    int MissionTime = 0;
    std::vector<MiniMissionTypes> MiniMissionTypesList;

    std::vector<engine::Ref<engine::GameObject>> ArrangeObjList;
    int arrangeObjCount = 0;
    MISSION_TEXT_GROUP(arrangeObjCompletedText)
    engine::Ref<engine::GameObject> MoveFillObj;
    std::vector<engine::Ref<engine::GameObject>> MoveObjList;
    int moveObjCount = 0;
    MISSION_TEXT_GROUP(moveObjCompletedText)
    std::vector<engine::Ref<engine::GameObject>> FireObjList;
    int fireObjCount = 0;
    MISSION_TEXT_GROUP(fireObjCompletedText)
    engine::Ref<engine::GameObject> DestroyObj;
    std::vector<engine::Ref<engine::GameObject>> DestroyObjList;
    int destroyObjCount = 0;
    MISSION_TEXT_GROUP(destroyObjCompletedText)
    engine::Ref<engine::GameObject> VehicleMoveFillObj;
    /// Detectors carried by the vehicles (VehicleFillDetector of type vehicle).
    std::vector<engine::Ref<engine::GameObject>> VehicleMoveObjList;
    int VehiclemoveObjCount = 0;
    MISSION_TEXT_GROUP(VehiclemoveObjCompletedText)
    /// Carries concreteAllignment.
    engine::Ref<engine::GameObject> ConcreteFillObj;
    MISSION_TEXT_GROUP(ConcreteFillObjCompletedText)
    /// Carries asphaltAllignment.
    engine::Ref<engine::GameObject> AsphaltLayObj;
    MISSION_TEXT_GROUP(AsphaltLayObjCompletedText)

    /// The group's text for language `code` (0..14); empty for any other code.
    const std::string& text(TextGroup group, int code) const;

    static void describe(engine::TypeBuilder<Mission_Control>& t);
};

} // namespace game
