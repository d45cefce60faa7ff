#pragma once
// Load_Level: a button's way to another scene, at once.

#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class Load_Level final : public engine::Component {
public:
    std::string level; ///< a scene name

    void LoadLevel();

    static void describe(engine::TypeBuilder<Load_Level>& t);
};

} // namespace game
