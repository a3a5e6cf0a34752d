#pragma once

#include <filesystem>

namespace VelmoraSDKSlim {

class FileExtensions {
public:
    // Creates the folder that would hold `filePath` when it is missing. False, with the error logged, when
    // it cannot be created.
    static bool CreateDirectoryIfNotExists(const std::filesystem::path& filePath);
};

}  // namespace VelmoraSDKSlim
