#pragma once
// AtomicFile: whole-file reads and crash-safe whole-file writes.
//
//   writeFileAtomically   replaces a file so that readers (and the next run after a crash or
//                         power cut) see either the old bytes or the new ones, never a mix
//   readFile              reads a whole file into memory

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Writes the bytes to a new temporary file beside the target, flushes it to disk, renames it
/// over the target and flushes the folder. Missing parent folders are created. On failure the
/// temporary file is removed, the old file is left as it was, and the message (naming the file
/// and the system's reason) goes to *error when given.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error = nullptr);

/// The whole content of the file, or nothing with the reason in *error when given.
std::optional<std::string> readFile(const std::filesystem::path& file, std::string* error = nullptr);

} // namespace engine
