/*
 * Creates the missing folders above a file path; a bare file name has no folder part and succeeds
 * at once.
 */
#include "sdk/core/utils/FileExtensions.h"

#include <system_error>

#include "engine/loop/Engine.h"

namespace VelmoraSDKSlim {

bool FileExtensions::CreateDirectoryIfNotExists(const std::filesystem::path& filePath) {
    const std::filesystem::path folder = filePath.parent_path();
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code decides, not the result of create_directories, which is also false when the
    // folder already exists.
    if (error) {
        engine::Engine::Get().log().Error("Could not create the folder '" + folder.string() +
                                          "': " + error.message());
        return false;
    }
    return true;
}

}  // namespace VelmoraSDKSlim
