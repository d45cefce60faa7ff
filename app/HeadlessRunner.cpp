#include "app/HeadlessRunner.h"

#include "app/ScriptedRun.h"
#include "app/Subsystems.h"
#include "engine/Engine.h"

#include <cstdio>

namespace app {

int runHeadless(const RunOptions& o) {
    auto script = ScriptedRun::loadScript(o);
    if (!script) return 2;
    auto running = startEngine(o, false);
    engine::Engine& engine = *running;
    if (!engine.scenes().loadNow(o.scene)) return 1; // the error is in the log already
    std::printf("loaded scene '%s' (%zu objects)\n", o.scene.c_str(), engine.world().objectCount());
    ScriptedRun run(engine, std::move(*script));
    for (int done = 0; done < o.frames; ++done) // counted from 0: the last frame may be the largest int
        run.step(done + 1, ScriptedRun::kFrameSeconds);
    run.report(o.frames);
    return 0;
}

} // namespace app
