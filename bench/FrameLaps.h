#pragma once
// FrameLaps: timing the shares of a frame from between the engine's subsystems, for the
// benchmarks that split a whole frame into its parts.
//
//   Lap           seconds between two marks, summed over the frames
//   Stopwatch     a subsystem that ends one lap and starts the next at each hook
//   ParticleStep  a subsystem that advances and draws particle emitters itself, so that their
//                 share can be timed apart from the components' callbacks and the other drawing

#include "engine/Engine.h"
#include "engine/core/Subsystem.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBatch.h"

#include <chrono>
#include <cmath>
#include <vector>

namespace bench {

using LapClock = std::chrono::steady_clock;

struct Lap {
    LapClock::time_point started;
    double seconds = 0;
};

// Subsystems run in the order they were added: one of these between two shares of a hook ends
// the lap before it and starts the one after it on the same reading of the clock, so that the
// clock's own cost falls once per hook into the remainder, not once per share.
class Stopwatch final : public engine::Subsystem {
public:
    Stopwatch(Lap* ends, Lap* starts) : ends_(ends), starts_(starts) {}
    void frameStart() override { mark(); }
    void physicsStep() override { mark(); }
    void frameEnd() override { mark(); }
    void render() override { mark(); }
    void sceneUnloading() override { mark(); }

private:
    void mark() {
        const auto now = LapClock::now();
        if (ends_) ends_->seconds += std::chrono::duration<double>(now - ends_->started).count();
        if (starts_) starts_->started = now;
    }
    Lap* ends_;
    Lap* starts_;
};

// An emitter moves its particles in its own every-frame callback, which cannot be timed from
// outside: each one handed to this is switched off as a component, kept playing, and advanced
// here with the frame's time, after the components' callbacks. So are the emitters that appear
// as its children later. Switched off, the render system no longer draws it, so it is drawn here
// in the render hook as the render system would: by each camera of the scene that sees it,
// through that camera's transform, or over the UI, into a batch of its own (a null back end, like
// the frame's). So its drawing stays in the frame, in the particles' share.
class ParticleStep final : public engine::Subsystem {
public:
    explicit ParticleStep(engine::Engine& eng) : eng_(eng) {}
    /// Every emitter of the scene, and the cameras that draw them.
    void adoptScene() {
        for (auto* ps : eng_.world().findObjectsOfType<engine::ParticleSystem>(true)) adopt(*ps);
        for (auto* camera : eng_.world().findObjectsOfType<engine::Camera>(true)) cameras_.emplace_back(*camera);
    }
    void frameEnd() override {
        const float dt = eng_.clock().deltaTime();
        live_ = 0;
        std::erase_if(emitters_, [](const engine::Ref<engine::ParticleSystem>& r) { return !r; });
        for (size_t i = 0, n = emitters_.size(); i < n; ++i)
            for (const auto& child : emitters_[i]->gameObject().children())
                if (auto* ps = child->getComponent<engine::ParticleSystem>(); ps && ps->enabled()) adopt(*ps);
        for (const auto& r : emitters_) {
            engine::ParticleSystem& ps = *r.get();
            if (!ps.gameObject().activeInHierarchy()) continue;
            ps.simulate(dt);
            live_ += ps.particleCount();
        }
    }
    void render() override {
        drawn_ = 0;
        backend_.beginFrame();
        for (const auto& camera : cameras_) {
            if (!camera || !camera->isActiveAndEnabled()) continue;
            const engine::Bounds view = camera->viewBounds();
            backend_.setViewport(pixelsOf(camera->pixelRect()));
            batch_.worldToPixels = camera->worldToScreen();
            for (const auto& r : emitters_) {
                if (!r) continue; // gone since the step: destroyed ones go at the end of the frame
                const engine::ParticleSystem& ps = *r.get();
                if (ps.drawsOverUi() || !ps.gameObject().activeInHierarchy() ||
                    !camera->cullingMask.contains(ps.gameObject().layer()) || !ps.bounds().overlaps2D(view))
                    continue;
                ps.draw(batch_);
                drawn_ += ps.particleCount();
            }
            batch_.flush();
        }
        // Over the UI, world units are screen pixels (the render system's last pass).
        const engine::Vec2 screen = backend_.outputSize();
        backend_.setViewport({0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)});
        batch_.worldToPixels = engine::Affine2{};
        for (const auto& r : emitters_)
            if (r && r->drawsOverUi() && r->gameObject().activeInHierarchy()) {
                r->draw(batch_);
                drawn_ += r->particleCount();
            }
        batch_.flush();
        backend_.endFrame();
    }
    int live() const { return live_; }
    /// Particles drawn in the last frame, summed over the cameras.
    int drawn() const { return drawn_; }

private:
    // The viewport the render system gives a camera, which the back end clips its drawing to.
    static engine::PixelRect pixelsOf(const engine::FloatRect& r) {
        const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
        const int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    void adopt(engine::ParticleSystem& ps) {
        const bool playing = ps.isPlaying();
        ps.setEnabled(false);
        if (playing) ps.play();
        emitters_.emplace_back(ps);
    }
    engine::Engine& eng_;
    std::vector<engine::Ref<engine::ParticleSystem>> emitters_;
    std::vector<engine::Ref<engine::Camera>> cameras_;
    engine::NullRenderBackend backend_{eng_.input().screenSize()};
    engine::RenderBatch batch_{backend_};
    int live_ = 0, drawn_ = 0;
};

} // namespace bench
