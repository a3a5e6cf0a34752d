#pragma once

#include <filesystem>
#include <optional>

namespace app {

// The folder that holds the player's data: the one given with --data-dir, else $XDG_DATA_HOME/lockup, else
// ~/.local/share/lockup.
std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& requested);

// The game's data files: next to the executable when installed, else the source tree it was built from.
std::filesystem::path ResolveAssetsDirectory();

}  // namespace app
