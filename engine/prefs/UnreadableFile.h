#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// Moves a store that cannot be read out of the way, so a fresh one can start in its place while the old bytes
// stay on disk for whoever wants to rescue them. Its write-ahead log and rollback journal go with it; its
// shared-memory index is only a cache and is deleted. Returns the new name. Throws
// std::filesystem::filesystem_error when the file cannot be moved.
std::filesystem::path MoveAsideUnreadableFile(const std::filesystem::path& file);

// "<file>.unreadable-<UTC yyyymmdd-hhmmss>", with "-2", "-3"... added until neither that name nor its side
// files exist.
std::filesystem::path UnusedNameForUnreadableFile(const std::filesystem::path& file,
                                                  std::chrono::system_clock::time_point now);

}  // namespace engine
