#pragma once
// AtomicFile: whole-file reads and crash-safe whole-file writes.
//
//   writeFileAtomically   replaces a file so that readers (and the next run after a crash or
//                         power cut) see either the old bytes or the new ones, never a mix
//   readFile              reads a whole regular file of bounded size into memory
//   removeStaleTemporaries  deletes what writes cut short by a crash left beside a file

#include <cstddef>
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

/// Files larger than this are refused unread: no file the game keeps or ships comes near it.
inline constexpr std::size_t kMaxFileBytes = 64u << 20;

/// The whole content of a regular file of at most `maxBytes`, or nothing with the reason in
/// *error when given (a folder, a device or a pipe is refused, never read until memory runs out).
std::optional<std::string> readFile(const std::filesystem::path& file, std::string* error = nullptr,
                                    std::size_t maxBytes = kMaxFileBytes);

/// Removes the temporary files that writeFileAtomically() left beside `file` when its process
/// died mid-write; those of a process still running are left to it.
void removeStaleTemporaries(const std::filesystem::path& file);

} // namespace engine
