#pragma once
// Load_Level_Maps: a world-map level node, named by its level number: its number label and its
// lock, shown while the level is above the highest open level ("level_activeCount_memory").

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Load_Level_Maps final : public engine::Component {
public:
    int level_activeCount = 0;

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<Load_Level_Maps>& t);
};

} // namespace game
