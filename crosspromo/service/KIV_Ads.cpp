#include "crosspromo/service/KIV_Ads.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "crosspromo/nrbf/KivFile.h"
#include "engine/loop/Engine.h"

namespace kiv {

namespace {
// Far above what the four small files make; anything larger is not a settings file.
constexpr std::uintmax_t kLargestFileBytes = 4u * 1024u * 1024u;
}  // namespace

std::filesystem::path KIV_Ads::LocalFilePath() {
    return engine::Engine::Get().application().persistentDataPath() / "KIV_SettingsFile.kiv";
}

bool KIV_Ads::SaveKIV_DataFile(const KIV_Data& data) {
    engine::Logger& log = engine::Engine::Get().log();
    const std::filesystem::path path = LocalFilePath();
    // Written beside it and renamed over it, so that a failed write leaves the previous file whole.
    std::filesystem::path part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const std::string bytes = nrbf::WriteKivFile(data);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            log.Error("The cross-promotion settings could not be written to " + part.string());
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) {
        log.Error("The cross-promotion settings could not be put in place at " + path.string() + ": " +
                  error.message());
        std::filesystem::remove(part, error);
        return false;
    }
    return true;
}

std::optional<KIV_Data> KIV_Ads::GetData() {
    const std::filesystem::path path = LocalFilePath();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    engine::Logger& log = engine::Engine::Get().log();
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestFileBytes) {
        log.Warning("The cross-promotion settings file " + path.string() + " is unreadable: too large");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        log.Warning("The cross-promotion settings file " + path.string() + " could not be read");
        return std::nullopt;
    }
    nrbf::KivFileResult read = nrbf::ReadKivFile(bytes.str());
    if (!read.data) {
        log.Warning("The cross-promotion settings file " + path.string() + " is unreadable: " + read.error);
        return std::nullopt;
    }
    return std::move(read.data);
}

}  // namespace kiv
