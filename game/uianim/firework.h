#pragma once
// firework: plays the audio source on its own object once when the scene starts, while the
// player has sound on ("soundStatus" 0).

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class firework : public engine::Component {
public:
    void onSecondPass() override;

    static void describe(engine::TypeBuilder<firework>& t);
};

} // namespace game
