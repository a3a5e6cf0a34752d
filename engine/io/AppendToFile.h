#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Appends `text` to `file`, making the folders it needs first. Returns whether all of it was written.
bool AppendToFile(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
