#pragma once
// moveLoadingBunny: the loading screen's running bunny follows the loading bar's fill from
// `startPosX` towards larger x by up to the distance to `endPosX`; once the bar is full its
// flipbook stops and it rests on `idlebunny`.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}

namespace game {

class moveLoadingBunny final : public engine::Component {
public:
    float startPosX = 0; ///< anchored x, canvas units
    float endPosX = 0;
    engine::Ref<engine::Image> loadingbar;
    engine::Ref<engine::Image> bunny; ///< carries a UI_Animate
    engine::SpriteRef idlebunny;
    float movePosX = 0;
    float fillAmount = 0;

    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<moveLoadingBunny>& t);
};

} // namespace game
