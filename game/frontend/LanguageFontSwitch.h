#pragma once
// LanguageFontSwitch: what the two language switchers share — the label they drive (`langText`,
// or the label on their own object when unset), the seven fonts and the code last applied.
//
// The font of a code: Korean `koreanFont`; Hindi `hindiFont`; Japanese and Chinese `chineseFont`
// (`japaneseFont` is there for the editor and never applied); Arabic `arabicFont`; British and
// American English and Indonesian `standardFont`; Portuguese, Spanish, German, Russian, French,
// Italian and Danish `otherFont`. A font is a name from assets/settings/fonts.json.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/uianim/ContentWarning.h"

#include <string>

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

struct LabelFields;

class LanguageFontSwitch : public engine::Component {
public:
    /// The object whose label is driven; unset: this object.
    engine::Ref<engine::GameObject> langText;
    std::string koreanFont = "korean";
    std::string japaneseFont = "japanese";
    std::string hindiFont = "hindi";
    std::string chineseFont = "chinese";
    std::string arabicFont = "arabic";
    std::string standardFont = "standard";
    std::string otherFont = "other";
    /// Set in the editor, never read.
    int language = 0;
    /// The code last applied; -1 until the first check, which therefore always applies.
    int currentLanguage = -1;

    /// The font of `code` (0..14).
    const std::string& fontFor(int code) const;

    /// Applies the stored code when it differs from `currentLanguage` (and records it there).
    void CheckAndUpdateLanguage();
    /// Applies `code`; nothing for a code outside 0..14.
    virtual void SetLanguageText(int code) = 0;

    template <class T> static void describeSwitch(engine::TypeBuilder<T>& t);

protected:
    /// Takes this object as `langText` when none is set.
    void takeOwnLabel();
    /// The label of `langText`; empty (reported once) when there is none.
    LabelFields label();

private:
    ContentWarning noLabel_;
};

template <class T>
void LanguageFontSwitch::describeSwitch(engine::TypeBuilder<T>& t) {
    using S = LanguageFontSwitch;
    t.field("langText", static_cast<engine::Ref<engine::GameObject> T::*>(&S::langText))
        .field("koreanFont", static_cast<std::string T::*>(&S::koreanFont))
        .field("japaneseFont", static_cast<std::string T::*>(&S::japaneseFont))
        .field("hindiFont", static_cast<std::string T::*>(&S::hindiFont))
        .field("chineseFont", static_cast<std::string T::*>(&S::chineseFont))
        .field("arabicFont", static_cast<std::string T::*>(&S::arabicFont))
        .field("standardFont", static_cast<std::string T::*>(&S::standardFont))
        .field("otherFont", static_cast<std::string T::*>(&S::otherFont))
        .field("language", static_cast<int T::*>(&S::language))
        .field("currentLanguage", static_cast<int T::*>(&S::currentLanguage))
        .op("CheckAndUpdateLanguage", static_cast<void (T::*)()>(&S::CheckAndUpdateLanguage))
        .op("SetLanguageText", static_cast<void (T::*)(int)>(&T::SetLanguageText));
}

} // namespace game
