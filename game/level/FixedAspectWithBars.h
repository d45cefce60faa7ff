#pragma once
// FixedAspectWithBars: keeps its camera's picture at a fixed aspect (16:9) on screens narrower
// than that, as a centred band with black bars above and below; wider screens get the whole
// screen and see more to the sides. A black background camera, made once per run and kept across
// scene loads, paints the bars.
//
//   onFirstPass                 take the camera, make the background camera if there is none, fit
//   onFrame                     refit when the screen size changed
//   onApplicationFocus / Pause  refit on return
//   onCameraRender              clear to black before the camera draws, so the bars stay black

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/CameraRenderListener.h"

namespace engine {
template <class T> class TypeBuilder;
class Camera;
} // namespace engine

namespace game {

class FixedAspectWithBars final : public engine::Component, public engine::CameraRenderListener {
public:
    float targetAspectWidth = 16;
    float targetAspectHeight = 9;
    /// The camera on this object, taken at the first pass.
    engine::Ref<engine::Camera> mainCam;
    /// The black background camera of the run ("BackgroundCamera"), shared by every instance.
    static engine::Ref<engine::Camera> backgroundCam;
    /// Pixels: the screen size at the last fit.
    int lastScreenWidth = 0, lastScreenHeight = 0;

    /// Sets the camera's viewport for the current screen size.
    void Fit();

    void onFirstPass() override;
    void onFrame() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onCameraRender(engine::Camera& camera) override;

    static void describe(engine::TypeBuilder<FixedAspectWithBars>& t);

private:
    void StoreScreenSize();
};

} // namespace game
