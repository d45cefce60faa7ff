// The settings files: project.json (layers, tags, physics) and services.json.
#include "FuzzEngine.h"

#include "engine/assets/ProjectSettings.h"
#include "engine/core/AtomicFile.h"
#include "engine/physics/PhysicsSettings.h"
#include "platform/ServicesSettings.h"

// Feeds the same text to both readers, through a file for the project settings because load()
// takes a path, and directly for the services.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::asText(data, size);
    const auto file = fuzz::scratchData() / "project.json";
    engine::writeFileAtomically(file, text);
    // fuzzEngine(), which also turns the console off, is not called in this target.
    engine::Log::setConsoleEnabled(false);
    const engine::ProjectSettings project = engine::ProjectSettings::load(file);
    engine::PhysicsSettings::fromProject(project);
    std::string error;
    platform::ServicesSettings::parse(text, &error);
    return 0;
}
