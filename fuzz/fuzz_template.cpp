// A template file, copied into the running world by name (each input in a template store of its
// own, since a store keeps what it has read).
#include "FuzzEngine.h"

#include "engine/assets/TemplateStore.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::fuzzEngine();
    const auto dir = fuzz::scratchAssets() / "templates";
    engine::writeFileAtomically(dir / "Fuzz.json", fuzz::asText(data, size));
    engine::TemplateStore store(dir);
    store.setSettings(&e.settings());
    std::string error;
    if (std::unique_ptr<engine::GameObject> built = store.build("Fuzz", e.world(), &error)) {
        engine::GameObject* copy = e.world().instantiate(*built);
        e.frame(1.f / 60.f);
        if (copy) e.world().destroy(copy);
        e.frame(1.f / 60.f);
    }
    return 0;
}
