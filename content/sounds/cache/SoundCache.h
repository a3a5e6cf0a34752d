#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace content {

// Synthesised clips kept as files, so that a later launch reads them in place of making them again. A file is
// named by a hash of what made it: the clip's name and channels, the mixing rate and the synthesis code
// itself, so a changed recipe never reads an old file. A missing, short or damaged file reads as nothing; the
// caller makes the clip afresh and stores it again.
class SoundCache {
public:
    // `folder` is made on the first store. An empty path caches nothing.
    explicit SoundCache(std::filesystem::path folder);

    std::optional<std::vector<float>> Load(std::string_view name, int channels) const;
    // Writes beside the final name and renames it into place, so a reader never sees half a file. A failure
    // to write only costs the next launch a synthesis.
    void Store(std::string_view name, int channels, std::span<const float> samples) const;

    std::filesystem::path FileFor(std::string_view name, int channels) const;

private:
    std::filesystem::path m_Folder;
};

// A 64-bit FNV-1a hash: stable across runs and platforms, which std::hash is not.
std::uint64_t StableHash(std::span<const std::byte> bytes, std::uint64_t seed = 0xcbf29ce484222325ull);

}  // namespace content
