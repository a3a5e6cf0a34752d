#include "app/runtime/DataDirectory.h"

#include <cstdlib>
#include <system_error>

namespace app {

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& requested) {
    // Made absolute once, so the file URLs the services build from it (the remote-config template) are valid.
    if (requested) return std::filesystem::absolute(*requested);
    // Relative XDG paths are invalid and ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "lockup";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "lockup";
    }
    return std::filesystem::current_path() / "lockup-data";
}

std::filesystem::path ResolveAssetsDirectory() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (const std::filesystem::path& candidate :
             {executable.parent_path() / "assets",
              executable.parent_path() / ".." / "share" / "lockup" / "assets"}) {
            if (std::filesystem::is_directory(candidate / "settings", error)) return candidate;
        }
    }
    return LOCKUP_SOURCE_ASSETS_DIR;
}

}  // namespace app
