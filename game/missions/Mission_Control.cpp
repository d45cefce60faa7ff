/*
 * Maps a text group and a language code to one string field of the record through a table of
 * member pointers, and registers the record's fields under their own names. The table and the text
 * registration both expand MISSION_LANGUAGES, so a language's position in that list is its column
 * in the table. The lookup uses only the table and the registration only the field macros.
 */
#include "game/missions/Mission_Control.h"

#include "engine/core/Reflect.h"

namespace game {

namespace {

using Texts = std::array<std::string Mission_Control::*, Mission_Control::kLanguages>;

// The comma separates the entries as the list macro repeats this; the one left after the last
// language is legal in a braced list.
#define MISSION_TEXT_POINTER(prefix, language) &Mission_Control::prefix##_##language,
// One row of the table. A language list shorter than kLanguages would still compile and leave null
// member pointers at the row's end; a longer one would not compile.
#define MISSION_TEXT_POINTERS(prefix) Texts{MISSION_LANGUAGES(MISSION_TEXT_POINTER, prefix)}

// In the order of Mission_Control::TextGroup.
const std::array<Texts, 8> kGroups = {
    MISSION_TEXT_POINTERS(MissionIntroText),          MISSION_TEXT_POINTERS(arrangeObjCompletedText),
    MISSION_TEXT_POINTERS(moveObjCompletedText),      MISSION_TEXT_POINTERS(fireObjCompletedText),
    MISSION_TEXT_POINTERS(destroyObjCompletedText),   MISSION_TEXT_POINTERS(VehiclemoveObjCompletedText),
    MISSION_TEXT_POINTERS(ConcreteFillObjCompletedText), MISSION_TEXT_POINTERS(AsphaltLayObjCompletedText)};

// The quoted name is built from the same two parts as the member, so moveObjCompletedText with
// Korean registers "moveObjCompletedText_Korean", and renaming the field changes that name too.
#define MISSION_TEXT_FIELD(prefix, language) t.field(#prefix "_" #language, &Mission_Control::prefix##_##language);
#define MISSION_TEXT_FIELDS(prefix) MISSION_LANGUAGES(MISSION_TEXT_FIELD, prefix)

} // namespace

const std::string& Mission_Control::text(TextGroup group, int code) const {
    static const std::string none;
    // The static empty string gives this path something to refer to after the call returns. Code
    // 15 is already out of range.
    if (code < 0 || code >= kLanguages) return none;
    // The group is not range checked. For moveObjCompleted (2) and code 3 this reads
    // kGroups[2][3], the field moveObjCompletedText_Spanish.
    return this->*kGroups[static_cast<size_t>(group)][static_cast<size_t>(code)];
}

void Mission_Control::describe(engine::TypeBuilder<Mission_Control>& t) {
    // Expands to fifteen complete statements, so the chain of field calls has to start again from
    // t after each text group.
    MISSION_TEXT_FIELDS(MissionIntroText)
    t.field("miniMisionCount", &Mission_Control::miniMisionCount)
        .field("hastime", &Mission_Control::hastime)
        .field("hasArrow", &Mission_Control::hasArrow)
        .field("arrowtype", &Mission_Control::arrowtype)
        .field("arrowtime", &Mission_Control::arrowtime)
        .field("MissionTime", &Mission_Control::MissionTime)
        .field("MiniMissionTypesList", &Mission_Control::MiniMissionTypesList)
        .field("ArrangeObjList", &Mission_Control::ArrangeObjList)
        .field("arrangeObjCount", &Mission_Control::arrangeObjCount);
    MISSION_TEXT_FIELDS(arrangeObjCompletedText)
    t.field("MoveFillObj", &Mission_Control::MoveFillObj)
        .field("MoveObjList", &Mission_Control::MoveObjList)
        .field("moveObjCount", &Mission_Control::moveObjCount);
    MISSION_TEXT_FIELDS(moveObjCompletedText)
    t.field("FireObjList", &Mission_Control::FireObjList).field("fireObjCount", &Mission_Control::fireObjCount);
    MISSION_TEXT_FIELDS(fireObjCompletedText)
    t.field("DestroyObj", &Mission_Control::DestroyObj)
        .field("DestroyObjList", &Mission_Control::DestroyObjList)
        .field("destroyObjCount", &Mission_Control::destroyObjCount);
    MISSION_TEXT_FIELDS(destroyObjCompletedText)
    t.field("VehicleMoveFillObj", &Mission_Control::VehicleMoveFillObj)
        .field("VehicleMoveObjList", &Mission_Control::VehicleMoveObjList)
        .field("VehiclemoveObjCount", &Mission_Control::VehiclemoveObjCount);
    MISSION_TEXT_FIELDS(VehiclemoveObjCompletedText)
    t.field("ConcreteFillObj", &Mission_Control::ConcreteFillObj);
    MISSION_TEXT_FIELDS(ConcreteFillObjCompletedText)
    t.field("AsphaltLayObj", &Mission_Control::AsphaltLayObj);
    MISSION_TEXT_FIELDS(AsphaltLayObjCompletedText)
}

} // namespace game
