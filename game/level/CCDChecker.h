#pragma once
// CCDChecker: when the scene starts, lists in the log every active 2D body that uses continuous
// collision detection (a check for level authors; it changes nothing).

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class CCDChecker final : public engine::Component {
public:
    void onSecondPass() override;

    static void describe(engine::TypeBuilder<CCDChecker>& t);
};

} // namespace game
