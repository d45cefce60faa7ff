// A scene file: read, built, started and run for a few frames.
#include "FuzzEngine.h"

#include "engine/assets/SceneManager.h"
#include "engine/core/AtomicFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::fuzzEngine();
    engine::writeFileAtomically(fuzz::scratchAssets() / "scenes" / "Fuzz.json", fuzz::asText(data, size));
    if (e.scenes().loadNow("Fuzz"))
        for (int i = 0; i < 3; ++i) e.frame(1.f / 60.f);
    return 0;
}
