/*
 * Saves the start-up's record to the data folder and reads it back. Both directions share one
 * path, and failures are logged here, so callers see only a false or an empty result.
 */
#include "crosspromo/service/KIV_Ads.h"

#include <system_error>

#include "crosspromo/settingsfile/KivSettingsFile.h"
#include "engine/loop/Engine.h"

namespace kiv {

std::filesystem::path KIV_Ads::LocalFilePath() {
    return engine::Engine::Get().application().persistentDataPath() / kSettingsFileName;
}

bool KIV_Ads::SaveKIV_DataFile(const KIV_Data& data) {
    const std::filesystem::path path = LocalFilePath();
    if (const std::string error = WriteSettingsFile(path, data); !error.empty()) {
        engine::Engine::Get().log().Error("The cross-promotion settings could not be written to " +
                                          path.string() + ": " + error);
        return false;
    }
    return true;
}

std::optional<KIV_Data> KIV_Ads::GetData() {
    const std::filesystem::path path = LocalFilePath();
    // With an error code the check does not throw, and a path that cannot be examined counts as a
    // missing file.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    SettingsFileRead read = ReadSettingsFile(path);
    // A damaged file gives the same result as none, so callers need only one fallback.
    if (!read.data) {
        engine::Engine::Get().log().Warning("The cross-promotion settings file " + path.string() +
                                            " is unreadable, so it counts as missing: " + read.error);
        return std::nullopt;
    }
    return std::move(read.data);
}

}  // namespace kiv
