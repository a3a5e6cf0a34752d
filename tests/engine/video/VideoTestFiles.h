#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// The sample creatives the project ships: a 4 s interstitial (480x270, 25 frames a second, with sound) and
// a 3 s native tile (320x180, 25 frames a second, no sound).
inline std::filesystem::path SampleVideo(const std::string& kind = "VideoInterstitial") {
    return std::filesystem::path(LOCKUP_SOURCE_ASSETS_DIR) / "crosspromo" / "KIV" / kind / "BrickFall.mp4";
}

// An MP4 that holds a sound track and no pictures.
inline std::filesystem::path SoundOnlyFile() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "sound-only.mp4";
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline std::filesystem::path WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace testing_support
