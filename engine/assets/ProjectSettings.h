#pragma once
// ProjectSettings: the project-wide settings file (assets/settings/project.json):
// the 32 layer names, the tags, the game's version string, and sections read by engine modules
// (e.g. "physics").

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ProjectSettings {
    std::array<std::string, 32> layers; ///< layer index -> name ("" where unnamed)
    std::vector<std::string> tags;
    std::string version = "0.0.0"; ///< the version the player is shown ("version"); kept in this one place
    nlohmann::json sections = nlohmann::json::object(); ///< the whole file, for modules

    /// Loads the file; a missing file gives defaults (layer 0 "Default"), a malformed one too,
    /// with an error naming the file.
    static ProjectSettings load(const std::filesystem::path& file);
    std::optional<int> layerIndex(std::string_view name) const;
};

} // namespace engine
