#pragma once
// UIParticleScaler: keeps a particle effect under the UI at its size relative to the view — late
// in every frame its local scale is the scene-start scale times the orthographic size of `cam`
// over `referenceSize`. Without a camera, or with a reference size of 0, it leaves the scale be
// (and says so once).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/uianim/ContentWarning.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}

namespace game {

class UIParticleScaler : public engine::Component {
public:
    void onSecondPass() override { startScale_ = transform().localScale(); }
    void onLateFrame() override;

    static void describe(engine::TypeBuilder<UIParticleScaler>& t);

private:
    /// The orthographic camera whose zoom it follows.
    engine::Ref<engine::Camera> cam_;
    /// The orthographic size at which the effect has its scene-start scale.
    float referenceSize_ = 5;
    engine::Vec3 startScale_{1, 1, 1};
    ContentWarning badContent_;
};

} // namespace game
