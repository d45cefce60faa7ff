/*
 * Fits the camera on the same object into a centred band when the screen is narrower than the
 * target ratio, and gives it the full screen otherwise. The first pass fits and then records the
 * screen size in whole pixels. Later frames compare against that record and refit on a difference,
 * while a return of focus or a resume refits without comparing. The camera behind the bars is a
 * static shared by the instances and is made by the first one that finds it empty.
 */
#include "game/level/FixedAspectWithBars.h"

#include "engine/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace game {

engine::Ref<engine::Camera> FixedAspectWithBars::backgroundCam;

void FixedAspectWithBars::describe(engine::TypeBuilder<FixedAspectWithBars>& t) {
    t.field("targetAspectWidth", &FixedAspectWithBars::targetAspectWidth)
        .field("targetAspectHeight", &FixedAspectWithBars::targetAspectHeight);
}

void FixedAspectWithBars::onFirstPass() {
    mainCam = gameObject().getComponent<engine::Camera>();
    if (!backgroundCam) {
        engine::GameObject& holder = engine::world().createObject("BackgroundCamera");
        auto& camera = holder.addComponent<engine::Camera>();
        camera.depth = -100;
        camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera.backgroundColor = engine::Color::black();
        // With an empty mask this camera draws no objects and just clears to its black background.
        camera.cullingMask.bits = 0;
        engine::world().dontDestroyOnLoad(holder);
        backgroundCam = &camera;
    }
    Fit();
    StoreScreenSize();
}

void FixedAspectWithBars::Fit() {
    if (!mainCam) return;
    const engine::Vec2 screen = engine::input().screenSize();
    // A zero here would divide by zero below, so the camera keeps its last rect.
    if (screen.x <= 0 || screen.y <= 0 || targetAspectWidth <= 0 || targetAspectHeight <= 0) return;
    const float target = targetAspectWidth / targetAspectHeight;
    const float aspect = screen.x / screen.y;
    if (aspect < target) {
        // On a 1024 by 768 screen the aspect is 1.333 against a target of 1.778, so h is 0.75 and
        // the band starts at 0.125.
        const float h = aspect / target;
        mainCam->rect = {0, (1 - h) * 0.5f, 1, h};
    } else {
        mainCam->rect = {0, 0, 1, 1};
    }
}

void FixedAspectWithBars::StoreScreenSize() {
    const engine::Vec2 screen = engine::input().screenSize();
    lastScreenWidth = static_cast<int>(std::lround(screen.x));
    lastScreenHeight = static_cast<int>(std::lround(screen.y));
}

void FixedAspectWithBars::onFrame() {
    const engine::Vec2 screen = engine::input().screenSize();
    if (static_cast<int>(std::lround(screen.x)) == lastScreenWidth && static_cast<int>(std::lround(screen.y)) == lastScreenHeight)
        return;
    Fit();
    StoreScreenSize();
}

void FixedAspectWithBars::onApplicationFocus(bool focused) {
    if (focused) Fit();
}

void FixedAspectWithBars::onApplicationPause(bool paused) {
    if (!paused) Fit();
}

void FixedAspectWithBars::onCameraRender(engine::Camera&) {
    auto* render = engine::Engine::current().subsystem<engine::RenderSystem>();
    if (!render) return;
    engine::RenderBackend& backend = render->backend();
    const engine::Vec2 size = backend.outputSize();
    backend.setViewport({0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    backend.clear(engine::Color::black());
}

} // namespace game
