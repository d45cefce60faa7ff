/*
 * Reads the project settings into a plain value and finds layer numbers by name; a file that
 * cannot be read costs an error line, not the run.
 */
#include "engine/assets/ProjectSettings.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace engine {

ProjectSettings ProjectSettings::load(const std::filesystem::path& file) {
    ProjectSettings s;
    s.layers[0] = "Default";
    // With an error code exists() does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return s;
    try {
        std::string error;
        std::optional<nlohmann::json> read = readJsonFile(file, &error);
        if (!read) throw std::runtime_error(error);
        nlohmann::json& j = *read;
        if (j.contains("layers")) {
            const auto& layers = j.at("layers");
            for (size_t i = 0; i < layers.size() && i < 32; ++i) s.layers[i] = layers[i].get<std::string>();
        }
        if (j.contains("tags")) s.tags = j.at("tags").get<std::vector<std::string>>();
        if (j.contains("version")) s.version = j.at("version").get<std::string>();
        s.sections = std::move(j);
    } catch (const std::exception& e) {
        Log::error(file.string() + ": project settings unreadable (" + e.what() + "); using defaults.");
        // Drops the fields filled before the failure, so no half-read settings get out.
        s = ProjectSettings{};
        s.layers[0] = "Default";
    }
    return s;
}

std::optional<int> ProjectSettings::layerIndex(std::string_view name) const {
    // Unnamed slots are skipped, so "" finds nothing; of equal names the lowest index wins.
    for (int i = 0; i < 32; ++i)
        if (!layers[i].empty() && layers[i] == name) return i;
    return std::nullopt;
}

} // namespace engine
