#pragma once
// useHint: on a level's hint button. A level that offers no hint at all (`hintRequired` false)
// takes the button away as the scene starts.

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class useHint final : public engine::Component {
public:
    bool hintRequired = true;

    void onFirstPass() override;

    static void describe(engine::TypeBuilder<useHint>& t);
};

} // namespace game
