#pragma once
// LanguageChild: one flag button of the title's language window. Its press (LanguageSelector)
// stores the button's language under "language" and closes the window through the title's
// controller on "Main Camera".
//
// The button values have the two Englishes the other way round from the stored codes
// (American_English 0, British_English 6); the selector translates, so every button stores the
// code of its own language. A value outside 0..14 stores nothing and still closes the window; a
// scene without the title's controller is reported once and nothing is closed.

#include "engine/core/Component.h"
#include "game/uianim/ContentWarning.h"

#include <array>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class LanguageChild final : public engine::Component {
public:
    enum class Language {
        American_English, Hindi, Portugese, Spanish, German, Indonesian, British_English, Russian, Korean, Japanese,
        Arabic, French, Italian, Chinese, Danish
    };
    friend constexpr std::array<const char*, 15> enumNames(Language) {
        return {"American_English", "Hindi", "Portugese", "Spanish", "German", "Indonesian", "British_English",
                "Russian", "Korean", "Japanese", "Arabic", "French", "Italian", "Chinese", "Danish"};
    }

    Language language = Language::American_English;

    /// The code stored for a button value (-1: none).
    static int codeOf(Language value);

    void LanguageSelector();

    static void describe(engine::TypeBuilder<LanguageChild>& t);

private:
    ContentWarning noTitle_;
};

} // namespace game
