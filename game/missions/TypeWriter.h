#pragma once
// TypeWriter: the mission window's text on "MissionText". The level controller hands it the text
// (missionText) and asks it to start (starttyping); it shows the whole text at once, shaped when
// the language is Arabic, keeps the window up for a reading time of length / TypeSpeed + 2 game
// seconds (the length in UTF-16 units of the unshaped text) and then closes the window.
// A new text stops the reading time of the previous one, so an old timing never closes a later
// text's window.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
class Label;
} // namespace engine

namespace game {

class TypeWriter final : public engine::Component {
public:
    std::string missionText;
    /// Characters per game second of the reading time; at or below 0 the text is read at once.
    float TypeSpeed = 20;
    /// The label on this object, taken at start.
    engine::Ref<engine::Label> DisplayText;
    std::vector<std::string> DisplayTextarray;
    int currentlyDisplayingText = 0;
    /// A request to start typing `missionText` on the next frame.
    bool starttyping = false;
    /// Characters counted so far.
    int i = 0;

    engine::Routine AnimateText();

    /// Length of `text` in UTF-16 units (a character beyond the basic plane counts two).
    static int utf16Length(const std::string& text);

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<TypeWriter>& t);

private:
    engine::RoutineHandle reading_;
};

} // namespace game
