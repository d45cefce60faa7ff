// An input script for headless runs: parsed, and its first frames fed to the engine.
#include "FuzzEngine.h"

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::fuzzEngine();
    std::string error;
    auto script = app::InputScript::parse(fuzz::asText(data, size), "fuzz", &error);
    if (!script) return 0;
    for (int frame = 1; frame <= 4; ++frame) {
        script->apply(frame, e);
        e.frame(1.f / 60.f);
    }
    return 0;
}
