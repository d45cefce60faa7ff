#pragma once
// levelNumber: shows the level's number — the active scene's name — in the label on its object.

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class levelNumber final : public engine::Component {
public:
    void onSecondPass() override;

    static void describe(engine::TypeBuilder<levelNumber>& t);
};

} // namespace game
