#pragma once

#include <filesystem>
#include <optional>

#include "crosspromo/records/KIV_Data.h"

namespace kiv {

// The service's local settings file (KIV_SettingsFile.kiv in the data folder), in the binary format that
// installs of the earlier game left behind.
class KIV_Ads {
public:
    // Creates or replaces the whole file; false, with the reason logged, when it could not be written.
    static bool SaveKIV_DataFile(const KIV_Data& data);
    // The record the file holds; nothing when there is no file or it cannot be read (the reason is logged).
    static std::optional<KIV_Data> GetData();

    // KIV_SettingsFile.kiv in the data folder.
    static std::filesystem::path LocalFilePath();
};

}  // namespace kiv
