#pragma once
// AssetPath: the file a name from content or the command line stands for, inside its assets
// folder only. A name is a relative path of plain parts ("vehicles/crane"): no "..", no absolute
// path, and no symbolic link that leads out of the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// `folder`/`name``extension`, or nothing with the reason in *error when the name would leave
/// `folder`. The file need not exist.
std::optional<std::filesystem::path> assetFile(const std::filesystem::path& folder, std::string_view name,
                                               std::string_view extension, std::string* error = nullptr);

} // namespace engine
