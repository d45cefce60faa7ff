/*
 * Stores the language of a pressed button as a preference, then asks the title component to close
 * the window. codeOf translates the button value into the stored code first.
 */
#include "game/frontend/LanguageChild.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "game/frontend/LanguageCode.h"
#include "game/frontend/Title.h"

namespace game {

void LanguageChild::describe(engine::TypeBuilder<LanguageChild>& t) {
    t.field("language", &LanguageChild::language).op("LanguageSelector", &LanguageChild::LanguageSelector);
}

// American_English (0) gives 6 and British_English (6) gives 0; the other values map to
// themselves.
int LanguageChild::codeOf(Language value) {
    static constexpr std::array<int, kLanguageCount> kCodes = {6, 1, 2, 3, 4, 5, 0, 7, 8, 9, 10, 11, 12, 13, 14};
    const int i = static_cast<int>(value);
    return isLanguage(i) ? kCodes[static_cast<size_t>(i)] : -1;
}

void LanguageChild::LanguageSelector() {
    // Stored before the title is looked up, so the choice is kept even when the return below
    // leaves the window open.
    if (const int code = codeOf(language); code >= 0) engine::prefs().setInt("language", code);
    engine::GameObject* camera = engine::world().find("Main Camera");
    Title* title = camera ? camera->getComponent<Title>() : nullptr;
    if (!title) {
        noTitle_(*this, "the scene", "has no Title on \"Main Camera\" to close the language window with");
        return;
    }
    title->HideLanguageWindow();
}

} // namespace game
