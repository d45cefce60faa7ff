#pragma once
// CameraRenderListener: a mixin for components on a camera's object that want a say just before
// that camera draws (e.g. to set its clear colour). Derive from it next to engine::Component.

namespace engine {

class Camera;

class CameraRenderListener {
public:
    virtual ~CameraRenderListener() = default;
    /// Called every frame before `camera` (on this component's object) clears and draws.
    virtual void onCameraRender(Camera& camera) = 0;
};

} // namespace engine
