// An animator controller file (its clips inline; their sprite frames are read from the shipped
// sprites, through the engine's assets folder).
#include "FuzzEngine.h"

#include "engine/core/JsonFile.h"
#include "engine/render/AnimatorController.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::fuzzEngine();
    std::string error;
    auto doc = engine::parseJson(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (doc) engine::AnimatorController::fromJson(*doc, "fuzz", &error);
    return 0;
}
