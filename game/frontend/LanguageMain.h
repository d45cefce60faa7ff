#pragma once
// LanguageMain: the flag of the chosen language on `flagIcon`'s image, set every frame. The flags
// are declared in their own order (India first) and picked by code; a code outside 0..14 leaves
// the flag shown.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
} // namespace engine

namespace game {

class LanguageMain final : public engine::Component {
public:
    engine::Ref<engine::GameObject> flagIcon;
    engine::SpriteRef Indian, America, Portugal, Spain, Germany, Indonesia, Britian, Russia, Korea, Japan, SaudiArabia,
        France, Italy, China, Denmark;

    void onFrame() override;

    static void describe(engine::TypeBuilder<LanguageMain>& t);

private:
    ContentWarning noImage_;
};

} // namespace game
