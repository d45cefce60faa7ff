#include "app/HeadlessRunner.h"

#include "app/InputScript.h"
#include "app/Subsystems.h"
#include "engine/core/Engine.h"

#include <cstdio>

namespace app {

int runHeadless(const RunOptions& o) {
    InputScript script;
    if (!o.inputScript.empty()) {
        std::string error;
        auto parsed = InputScript::load(o.inputScript, &error);
        if (!parsed) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        script = *parsed;
    }
    auto running = startEngine(o, false);
    engine::Engine& engine = *running;
    if (!engine.scenes().loadNow(o.scene)) return 1; // the error is in the log already
    std::printf("loaded scene '%s' (%zu objects)\n", o.scene.c_str(), engine.world().objectCount());
    std::string scene = o.scene;
    for (int done = 0; done < o.frames; ++done) { // counted from 0: the last frame may be the largest int
        const int frame = done + 1;
        script.apply(frame, engine);
        engine.frame(1.f / 60.f);
        if (engine.scenes().activeSceneName() != scene) {
            scene = engine.scenes().activeSceneName();
            std::printf("frame %d: switched to scene '%s'\n", frame, scene.c_str());
        }
    }
    std::printf("ran %d frames: game time %.2f s, real time %.2f s, scene '%s', %zu objects\n", o.frames,
                engine.clock().time(), engine.clock().unscaledTime(), scene.c_str(), engine.world().objectCount());
    return 0;
}

} // namespace app
