#pragma once
// PlayOnceOnLocomotive: on a locomotive's root, with its horn's audio source. The horn sounds once
// each time the locomotive becomes the active vehicle (silent for that turn while sound is off).

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PlayOnceOnLocomotive final : public engine::Component {
public:
    bool soundplayed = false;

    void onFrame() override;
    void PlayHorn();

    static void describe(engine::TypeBuilder<PlayOnceOnLocomotive>& t);
};

} // namespace game
