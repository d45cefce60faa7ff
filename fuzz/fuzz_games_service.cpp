// The games service's file beside the preferences: read (or set aside) when the service starts.
#include "FuzzEngine.h"

#include "engine/core/AtomicFile.h"
#include "engine/prefs/PrefStore.h"
#include "platform/DesktopGamesService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Engine& e = fuzz::fuzzEngine();
    const auto file = e.prefs().path().parent_path() / "games-service.json";
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(file) += ".corrupt", ec);
    engine::writeFileAtomically(file, fuzz::asText(data, size));
    platform::DesktopGamesService service;
    service.activate();
    service.authenticate([](platform::SignInStatus) {});
    service.reportScore(1, "fuzz", nullptr);
    service.loadAchievements([](auto) {});
    return 0;
}
