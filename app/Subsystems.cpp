/*
 * Builds an engine that is ready to load a scene, which is left to the caller. startEngine
 * registers the types, fills the configuration, creates the engine and then adds its subsystems.
 * The `windowed` flag runs through all of it and picks the render back end, the audio back end and
 * the URL opener.
 */
#include "app/Subsystems.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "platform/UrlOpener.h"

namespace app {

void registerAllTypes() {
    engine::registerPhysicsTypes();
    engine::registerRenderTypes();
    engine::registerAudioTypes();
    engine::registerUiTypes();
    game::registerGameTypes();
}

namespace {

// Without a display the run goes on headless; the window runner notices and stops with the reason.
std::unique_ptr<engine::RenderBackend> makeRenderBackend(engine::Engine& engine, bool windowed) {
    if (windowed) {
        std::string error;
        if (auto window = engine::SdlRenderBackend::open("DiggerWorks", 1280, 720, &error)) return window;
        engine::Log::error(error);
    }
    return std::make_unique<engine::NullRenderBackend>(engine.input().screenSize());
}

} // namespace

void addEngineSubsystems(engine::Engine& engine, bool windowed) {
    // Subsystems run in the order they are added, so moving one of these calls changes the order
    // of work within a frame.
    engine.addSubsystem(std::make_unique<engine::PhysicsSystem>(engine));
    engine.addSubsystem(std::make_unique<engine::AudioSystem>(
        engine.clock(), windowed ? engine::AudioBackend::Sdl : engine::AudioBackend::Null));
    // runWindow looks this subsystem up by type and inspects its back end to learn whether the
    // window opened.
    engine.addSubsystem(std::make_unique<engine::RenderSystem>(makeRenderBackend(engine, windowed)));
    engine.addSubsystem(std::make_unique<engine::UiSystem>());
}

} // namespace app

namespace app {

std::unique_ptr<engine::Engine> startEngine(const RunOptions& o, bool windowed) {
    registerAllTypes();
    engine::EngineConfig config;
    // An empty path keeps the configuration's own default.
    if (!o.assetsDir.empty()) config.assetsDir = o.assetsDir;
    if (!o.dataDir.empty()) config.prefsFile = o.dataDir / "prefs.json";
    config.seed = o.seed;
    auto engine = std::make_unique<engine::Engine>(config);
    addEngineSubsystems(*engine, windowed);
    // Static because setUrlOpener gets a pointer to it, which has to stay valid after this
    // function returns.
    static platform::LoggingUrlOpener headlessUrls;
    platform::setUrlOpener(windowed ? nullptr : &headlessUrls);
    return engine;
}

} // namespace app
