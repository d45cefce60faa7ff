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
//   PerLanguage<T, M>      a component's fifteen fields of one kind, by code: their names for the
//                          scene files and the members they fill

#include "engine/core/TypeInfo.h"

#include <array>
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

template <class T, class M>
struct PerLanguage {
    std::array<const char*, kLanguageCount> names;
    std::array<M T::*, kLanguageCount> members;

    const M& of(const T& component, int code) const { return component.*members[static_cast<size_t>(code)]; }
    void describe(engine::TypeBuilder<T>& t) const {
        for (size_t i = 0; i < names.size(); ++i) t.field(names[i], members[i]);
    }
};

} // namespace game
