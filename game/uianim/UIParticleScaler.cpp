/*
 * Rescales the object each late frame to follow the camera's zoom.
 */
#include "game/uianim/UIParticleScaler.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"

namespace game {

void UIParticleScaler::describe(engine::TypeBuilder<UIParticleScaler>& t) {
    t.field("cam", &UIParticleScaler::cam_).field("referenceSize", &UIParticleScaler::referenceSize_);
}

void UIParticleScaler::onLateFrame() {
    if (!cam_) return badContent_(*this, "cam");
    if (referenceSize_ == 0) return badContent_(*this, "referenceSize", "is 0");
    // Starts from the stored scale, so frames do not compound: reference 5 and camera size 10 give
    // twice the scene-start scale.
    transform().setLocalScale(startScale_ * (cam_->orthographicSize / referenceSize_));
}

} // namespace game
