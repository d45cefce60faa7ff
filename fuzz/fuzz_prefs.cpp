// A preferences file: loaded (or set aside), and what loaded saves and reads back the same.
#include "FuzzEngine.h"

#include "engine/core/AtomicFile.h"
#include "engine/prefs/PrefStore.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::setConsoleEnabled(false);
    const auto dir = fuzz::scratchData() / "prefs";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    const auto file = dir / "prefs.json";
    engine::writeFileAtomically(file, fuzz::asText(data, size));
    engine::PrefStore prefs(file);
    prefs.setInt("GamePlayCount", prefs.getInt("GamePlayCount") + (prefs.getInt("GamePlayCount") < 2147483647));
    if (!prefs.save()) std::abort();
    engine::PrefStore again(file);
    if (again.getInt("GamePlayCount") != prefs.getInt("GamePlayCount")) std::abort();
    return 0;
}
