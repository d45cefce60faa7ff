#include "game/missions/TypeWriter.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Label.h"
#include "game/frontend/FixArabic3DText.h"
#include "game/frontend/LanguageCode.h"
#include "game/level/GameScript.h"
#include "game/level/LevelLookup.h"
#include "game/missions/MissionLookup.h"
#include "game/missions/MissionTracker.h"

namespace game {

void TypeWriter::describe(engine::TypeBuilder<TypeWriter>& t) {
    t.field("missionText", &TypeWriter::missionText)
        .field("TypeSpeed", &TypeWriter::TypeSpeed)
        .field("starttyping", &TypeWriter::starttyping);
}

int TypeWriter::utf16Length(const std::string& text) {
    int units = 0;
    for (size_t k = 0; k < text.size();) {
        const auto lead = static_cast<unsigned char>(text[k]);
        const size_t bytes = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        units += bytes == 4 ? 2 : 1; // beyond the basic plane: a surrogate pair
        k += bytes;
    }
    return units;
}

void TypeWriter::onSecondPass() { DisplayText = gameObject().getComponent<engine::Label>(); }

void TypeWriter::onFrame() {
    if (!starttyping) return;
    // The previous text's timing must not close the window of this one.
    reading_.stop();
    reading_ = startRoutine(AnimateText());
    if (DisplayText) DisplayText->setEnabled(true);
    starttyping = false;
}

engine::Routine TypeWriter::AnimateText() {
    DisplayTextarray = {missionText};
    currentlyDisplayingText = 0;
    if (DisplayText) DisplayText->text = missionText;
    // A label without the fix keeps the unshaped text.
    if (storedLanguage() == kArabicLanguage)
        if (auto* fix = gameObject().getComponent<FixArabic3DText>()) fix->CorrectArabicText();
    if (MissionTracker* tracker = missionTracker()) tracker->missionTypingOngoing = true;
    i = 0;
    const int length = utf16Length(DisplayTextarray[static_cast<size_t>(currentlyDisplayingText)]);
    if (TypeSpeed > 0) {
        // Each character is waited for on the schedule from the start, so frame rounding does not
        // add up over a long text.
        const double start = engine::clock().time();
        while (i < length) {
            co_await engine::untilGameTime(start + (i + 1) / static_cast<double>(TypeSpeed));
            i += 1;
        }
    } else {
        engine::Log::warning("TypeWriter on '" + gameObject().path() + "': TypeSpeed " + std::to_string(TypeSpeed) +
                             " is not above 0; the text stays up for 2 seconds only.");
    }
    co_await engine::seconds(2);
    if (GameScript* level = levelController()) level->destroyMissionWindow();
}

} // namespace game
