// A sprite file.
#include "engine/core/JsonFile.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto doc = engine::parseJson(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    // Only input that parses as JSON gets this far; sprites are read against the shipped folder,
    // with no engine started here.
    if (doc) engine::Sprite::fromJson(*doc, "fuzz", GAME_ASSETS_DIR "/sprites", &error);
    return 0;
}
