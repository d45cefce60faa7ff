#pragma once
// LanguageCode: the chosen language — one integer 0..14 under the preference "language", in the
// order British English, Hindi, Portuguese, Spanish, German, Indonesian, American English,
// Russian, Korean, Japanese, Arabic, French, Italian, Chinese, Danish — and what the language
// components share.
//
//   storedLanguage()       the code in the store (0 when absent)
//   isLanguage(code)       within 0..14; any other stored value means "no language": show as is
//   LabelFields            the text, font and size of the rich text label on an object, a canvas
//                          Label or a map WorldLabel

#include <string>

namespace engine {
class GameObject;
}

namespace game {

inline constexpr int kLanguageCount = 15;
inline constexpr int kArabicLanguage = 10;

int storedLanguage();
inline bool isLanguage(int code) { return code >= 0 && code < kLanguageCount; }

struct LabelFields {
    std::string* text = nullptr; ///< null: no label on the object
    std::string* font = nullptr;
    float* fontSize = nullptr;

    static LabelFields of(engine::GameObject* object);
    explicit operator bool() const { return text != nullptr; }
};

} // namespace game
