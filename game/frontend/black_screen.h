#pragma once
// black_screen: a screen that starts black and fades out as the scene starts; its button goes to
// the scene "main_menu".

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}

namespace game {

class black_screen final : public engine::Component {
public:
    engine::Ref<engine::GameObject> blackscreen; ///< carries the fade's animator
    engine::Ref<engine::Animator> myanimator;

    void loadmainmenu();

    void onSecondPass() override;

    static void describe(engine::TypeBuilder<black_screen>& t);
};

} // namespace game
