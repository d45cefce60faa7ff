#pragma once
// ScriptedRun: the frames of a run fed by an input script (InputScript.h) and reported as they
// go. The headless and the window runner both step through it, so that a script plays the same
// in a window as headless: the same actions before the same frames, the same report.

#include "app/InputScript.h"
#include "app/RunOptions.h"

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class ScriptedRun {
public:
    /// The fixed frame time of a scripted or counted run.
    static constexpr float kFrameSeconds = 1.f / 60.f;

    /// The run's input script (empty when the options name none); nothing, with the reason
    /// printed, when the file is bad.
    static std::optional<InputScript> loadScript(const RunOptions& options);

    /// Starts on the active scene of `engine` (loaded already).
    ScriptedRun(engine::Engine& engine, InputScript script);

    /// Runs frame `frame` (1, 2, ...) of `seconds`: its scripted actions first, then the engine's
    /// frame; prints the switch when the active scene changed.
    void step(int frame, float seconds);
    /// Prints what the run did after `frames` frames: game and real time, scene, objects.
    void report(int frames) const;

private:
    engine::Engine& engine_;
    InputScript script_;
    std::string scene_;
};

} // namespace app
