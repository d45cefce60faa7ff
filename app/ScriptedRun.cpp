/*
 * Runs engine frames in step with an input script and prints what happened on standard output.
 * scene_ holds the scene name last seen: step compares against it after the engine's frame, and
 * report prints it.
 */
#include "app/ScriptedRun.h"

#include "engine/Engine.h"

#include <cstdio>

namespace app {

std::optional<InputScript> ScriptedRun::loadScript(const RunOptions& o) {
    // No script is not an error: an empty one lets step call apply without a special case.
    if (o.inputScript.empty()) return InputScript{};
    std::string error;
    auto parsed = InputScript::load(o.inputScript, &error);
    if (!parsed) std::fprintf(stderr, "%s\n", error.c_str());
    return parsed;
}

ScriptedRun::ScriptedRun(engine::Engine& engine, InputScript script)
    : engine_(engine), script_(std::move(script)), scene_(engine.scenes().activeSceneName()) {}

void ScriptedRun::step(int frame, float seconds) {
    script_.apply(frame, engine_);
    engine_.frame(seconds);
    // Only names are compared, so reloading the same scene prints nothing.
    if (engine_.scenes().activeSceneName() == scene_) return;
    scene_ = engine_.scenes().activeSceneName();
    std::printf("frame %d: switched to scene '%s'\n", frame, scene_.c_str());
}

void ScriptedRun::report(int frames) const {
    std::printf("ran %d frames: game time %.2f s, real time %.2f s, scene '%s', %zu objects\n", frames,
                engine_.clock().time(), engine_.clock().unscaledTime(), scene_.c_str(), engine_.world().objectCount());
}

} // namespace app
