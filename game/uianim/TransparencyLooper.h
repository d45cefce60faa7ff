#pragma once
// TransparencyLooper: the sprite on its object fades between alpha 0.5 and 0.8 and back, once a
// second, on game time since the game started (so every outline pulses in step). Its colour stays;
// switched off (a covered outline shows green), the alpha stays where it was.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}

namespace game {

class TransparencyLooper : public engine::Component {
public:
    void onSecondPass() override;
    void onFrame() override;

    static void describe(engine::TypeBuilder<TransparencyLooper>& t);

private:
    engine::Ref<engine::SpriteRenderer> sprite_;
    float alphaMin_ = 0.5f;
    float alphaMax_ = 0.8f;
    float duration_ = 0.5f; // seconds per fade
};

} // namespace game
