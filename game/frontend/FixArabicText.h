#pragma once
// FixArabicText: what the two Arabic fix components share — while the language is Arabic,
// CorrectArabicText passes the text of the label on its own object through the platform's Arabic
// shaper (diacritics kept with `showTashkeel`, Eastern Arabic digits with `useHinduNumbers`) and
// writes the result back. The shaper keeps logical order, since our labels order and join the
// letters themselves, and shaping twice changes nothing, so a caller that fixes a label a second
// time does no harm. A label-less object is reported once.

#include "engine/core/Component.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class FixArabicText : public engine::Component {
public:
    bool showTashkeel = true;
    bool useHinduNumbers = true;

    void CorrectArabicText();

    template <class T> static void describeFix(engine::TypeBuilder<T>& t);

private:
    ContentWarning noLabel_;
};

template <class T>
void FixArabicText::describeFix(engine::TypeBuilder<T>& t) {
    t.field("showTashkeel", static_cast<bool T::*>(&FixArabicText::showTashkeel))
        .field("useHinduNumbers", static_cast<bool T::*>(&FixArabicText::useHinduNumbers))
        .op("CorrectArabicText", static_cast<void (T::*)()>(&FixArabicText::CorrectArabicText));
}

} // namespace game
