/*
 * Turns a content name into a file path in two stages: the name's text is checked first, then the
 * path is resolved on disk to see where links lead.
 */
#include "engine/core/AssetPath.h"

#include "engine/core/JsonFile.h"

#include <algorithm>

namespace engine {

std::optional<std::filesystem::path> assetFile(const std::filesystem::path& folder, std::string_view name,
                                               std::string_view extension, std::string* error) {
    auto refuse = [&](const char* why) -> std::optional<std::filesystem::path> {
        if (error) *error = "\"" + excerpt(name) + "\" " + why;
        return std::nullopt;
    };
    if (name.empty()) return refuse("is not a name");
    if (name.find('\0') != std::string_view::npos) return refuse("holds a zero byte");
    const std::filesystem::path relative(name);
    if (relative.has_root_path()) return refuse("is an absolute path; names are relative to the assets folder");
    // Compares whole parts, so "a..b" passes, while "x/../y" is refused even though it would stay
    // inside.
    for (const auto& part : relative)
        if (part == "..") return refuse("leads out of the assets folder (\"..\")");
    std::filesystem::path file = folder / relative;
    // Appends text without a separator, so the extension must bring its own dot.
    file += extension;
    // A symbolic link inside the folder may still point out of it.
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, ec);
    // The weak form accepts a path whose last parts do not exist yet.
    const std::filesystem::path real = ec ? file : std::filesystem::weakly_canonical(file, ec);
    if (ec) return file; // cannot be resolved, so it cannot be read either: the reader reports it
    // Going part by part keeps a sibling such as "assets2" from matching "assets" as a plain
    // string prefix would.
    const auto [rootEnd, _] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end()) return refuse("leads out of the assets folder through a symbolic link");
    return file;
}

} // namespace engine
