#pragma once
// timer: the level's clock, on the label of the display "Time" under the controls window. In a
// level whose mission record has a time limit it counts the remaining whole seconds down once a
// game second from the scene's start (so the intro counts and the pause holds it), shows them as
// "mm:ss", warns with the tick on its own object and a pulse for the last ten, and on the tick that
// shows 00:01 starts the level's failure sequence. Either end window freezes it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
template <class T> class TypeBuilder;
class AudioSource;
class Label;
} // namespace engine

namespace game {

class timer final : public engine::Component {
public:
    /// The label on this object, taken at start.
    engine::Ref<engine::Label> text;
    /// Remaining whole seconds.
    int missiontime = 0;
    engine::Ref<engine::AudioSource> warning;
    /// The failure sequence has been started; once a level.
    bool gameOverDisplayed = false;

    /// The one-second tick.
    void displaytime();
    void gameOverSequence();

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<timer>& t);
};

} // namespace game
