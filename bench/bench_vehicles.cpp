// The game's cost per frame: the shipped drive-test level with its four vehicles (excavator,
// tank, helicopter, concrete pourer) and its water cannon, run headless as the game runs it —
// physics, audio, the null renderer and the UI — while the player drives, works the arm, flies,
// pours and switches, and the cannon sprays throughout. In the same frames, the whole frame is
// timed, and so is every engine share of it (physics alone; the particles; then UI, audio and
// drawing). What is left is the game's own work: the components' callbacks and routines and the
// engine's dispatch of them. Two figures come from the whole frame: vehicle_frame_overhead, all
// that is not the physics share (the game, the particles, render batching, UI, audio) over the
// physics share; level_frame_ratio, the whole frame over Box2D's own step time in it (b2World's
// profile, summed over the frame's fixed steps).
//
// The particles: an emitter moves its particles (a line cast each against the colliders) in its
// own every-frame callback, which cannot be timed from outside. Here each emitter is handed to a
// subsystem between two stopwatches: the scene's when the timing starts, and each water drop the
// cannon sheds when it appears under the cannon. It is switched off as a component, kept playing,
// and advanced by the same call with the frame's time, after the components' callbacks; switched
// off, the render system passes it by, so the same subsystem draws it in the render hook as the
// render system would (see FrameLaps.h), and its drawing counts in the particles' share. (Nothing
// in this level listens for particle hits, so no game code runs inside that share.)

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/vehicles/VehicleControl.h"

#include "FrameLaps.h"

#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

using Clock = bench::LapClock;
using bench::Lap;
using bench::ParticleStep;
using bench::Stopwatch;

// Adds up Box2D's own time of each fixed step; it follows the physics in the step hook.
class Box2DStepTime final : public engine::Subsystem {
public:
    explicit Box2DStepTime(engine::PhysicsSystem& physics) : physics_(physics) {}
    void physicsStep() override { seconds += physics_.box2dWorld().GetProfile().step / 1000.0; }
    double seconds = 0;

private:
    engine::PhysicsSystem& physics_;
};

double g_overhead = -1, g_levelRatio = -1;

// The player's hands: every few seconds another vehicle, and on each one its drive and its joints.
void drive(game::VehicleControl& c, int frame) {
    const int phase = frame % 240;
    if (phase == 0) c.ChangeVehicle();
    if (phase == 10) {
        c.ActionButtonActuation(); // the pourer pours; the others have no tool
        c.SetVehicleMovementRight();
        c.SetVehicleMovementUp();
        c.SetRightJointUpMovement();
        c.SetLeftJointDownMovement();
    }
    if (phase == 120) {
        c.SetVehicleMovementLeft();
        c.SetVehicleMovementDown();
        c.SetRightJointDownMovement();
        c.SetLeftJointUpMovement();
    }
    if (phase == 200) {
        c.SetVehicleMovementStop();
        c.SetVehicleMovementUpDownStop();
        c.SetRightJointStopMovement();
        c.SetLeftJointStopMovement();
    }
}

void BM_DriveTestFrame(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::registerPhysicsTypes();
    engine::registerRenderTypes();
    engine::registerAudioTypes();
    engine::registerUiTypes();
    game::registerGameTypes();
    const auto data = std::filesystem::temp_directory_path() / ("bench-vehicles-" + std::to_string(::getpid()));
    {
        engine::EngineConfig config;
        config.prefsFile = data / "prefs.json";
        engine::Engine eng(config);
        Lap physics, particles, others;
        eng.addSubsystem(std::make_unique<Stopwatch>(nullptr, &physics));
        auto& physicsSystem = static_cast<engine::PhysicsSystem&>(eng.addSubsystem(std::make_unique<engine::PhysicsSystem>(eng)));
        eng.addSubsystem(std::make_unique<Stopwatch>(&physics, &others));
        auto& box2d = static_cast<Box2DStepTime&>(eng.addSubsystem(std::make_unique<Box2DStepTime>(physicsSystem)));
        eng.addSubsystem(std::make_unique<engine::AudioSystem>(eng.clock(), engine::AudioBackend::Null));
        eng.addSubsystem(std::make_unique<engine::RenderSystem>(std::make_unique<engine::NullRenderBackend>(eng.input().screenSize())));
        eng.addSubsystem(std::make_unique<engine::UiSystem>());
        eng.addSubsystem(std::make_unique<Stopwatch>(&others, &particles));
        auto& particleStep = static_cast<ParticleStep&>(eng.addSubsystem(std::make_unique<ParticleStep>(eng)));
        eng.addSubsystem(std::make_unique<Stopwatch>(&particles, nullptr));
        std::string error;
        if (!eng.scenes().loadNow("DriveTest", &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto* control = eng.world().find("GameController")->getComponent<game::VehicleControl>();
        for (int i = 0; i < 180; ++i) eng.frame(1.f / 60); // the intro, the vehicles settle
        particleStep.adoptScene();
        auto* pour = eng.world().find("Pourer/Body/cement")->getComponent<engine::ParticleSystem>();
        physics.seconds = particles.seconds = others.seconds = box2d.seconds = 0;
        int frame = 0, pouringFrames = 0;
        double liveParticles = 0, drawnParticles = 0;
        const auto begun = Clock::now();
        for (auto _ : state) {
            drive(*control, frame++);
            eng.frame(1.f / 60);
            liveParticles += particleStep.live();
            drawnParticles += particleStep.drawn();
            if (pour->particleCount() > 100) ++pouringFrames;
        }
        const double total = std::chrono::duration<double>(Clock::now() - begun).count();
        const double n = static_cast<double>(frame);
        const double game = total - physics.seconds - particles.seconds - others.seconds;
        state.counters["physics_us"] = physics.seconds / n * 1e6;
        state.counters["particles_us"] = particles.seconds / n * 1e6;
        state.counters["live_particles"] = liveParticles / n;
        state.counters["drawn_particles"] = drawnParticles / n;
        state.counters["ui_audio_render_us"] = others.seconds / n * 1e6;
        state.counters["game_us"] = game / n * 1e6;
        state.counters["box2d_step_us"] = box2d.seconds / n * 1e6;
        state.counters["frame_us"] = total / n * 1e6;
        // The figure means nothing unless the concrete and the water flowed while it was taken.
        if (pouringFrames < frame / 8 || liveParticles / n < 300 || drawnParticles / n < 100) state.SkipWithError("the pourer or the water cannon did not flow, or none of it was in view");
        else {
            g_overhead = (total - physics.seconds) / physics.seconds;
            g_levelRatio = total / box2d.seconds;
        }
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_DriveTestFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_overhead >= 0) std::printf("vehicle_frame_overhead %.3f target 0.30\n", g_overhead);
    if (g_levelRatio >= 0) std::printf("level_frame_ratio %.3f target 3\n", g_levelRatio);
    return 0;
}
