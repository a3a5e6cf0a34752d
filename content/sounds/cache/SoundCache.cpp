#include "content/sounds/cache/SoundCache.h"

#include <array>
#include <bit>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "engine/audio/AudioClip.h"

#ifndef LOCKUP_SOUND_RECIPE_HASH
#error "the build passes a hash of the synthesis sources as LOCKUP_SOUND_RECIPE_HASH"
#endif

namespace content {

namespace {

constexpr std::array<char, 8> kMagic{'L', 'K', 'S', 'O', 'U', 'N', 'D', '2'};

// What precedes the samples. The magic also tells a file written with the other byte order from ours.
struct FileHeader {
    std::array<char, 8> magic;
    std::uint32_t channels;
    std::uint32_t sampleRate;
    std::uint64_t sampleCount;
    std::uint64_t samplesHash;
};

// FNV-1a over whole samples rather than bytes: a quarter of the steps, for clips of megabytes that are
// checked on every launch.
std::uint64_t HashOfSamples(std::span<const float> samples) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const float sample : samples) {
        hash ^= std::bit_cast<std::uint32_t>(sample);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Whether `file` is one of the clip's files: "<name>-<16 hex digits>.pcm", or one left half written by a
// launch that ended while storing it.
bool IsFileOfClip(const std::string& file, std::string_view name) {
    constexpr std::size_t kHexDigits = 16;
    constexpr std::string_view kExtension = ".pcm";
    if (file.size() < name.size() + 1 + kHexDigits + kExtension.size()) return false;
    if (file.compare(0, name.size(), name) != 0 || file[name.size()] != '-') return false;
    const std::string_view rest = std::string_view(file).substr(name.size() + 1);
    for (std::size_t i = 0; i < kHexDigits; ++i)
        if (std::isxdigit(static_cast<unsigned char>(rest[i])) == 0) return false;
    return rest.substr(kHexDigits, kExtension.size()) == kExtension;
}

// Clears out what older recipes and interrupted stores of the clip left behind, so the folder does not grow
// from launch to launch.
void RemoveOtherFilesOfClip(const std::filesystem::path& folder, std::string_view name,
                            const std::filesystem::path& keep) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& file = entry.path();
        if (file != keep && IsFileOfClip(file.filename().string(), name))
            std::filesystem::remove(file, error);
    }
}

}  // namespace

std::uint64_t StableHash(std::span<const std::byte> bytes, std::uint64_t seed) {
    std::uint64_t hash = seed;
    for (std::byte b : bytes) {
        hash ^= static_cast<std::uint64_t>(b);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

SoundCache::SoundCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

std::filesystem::path SoundCache::FileFor(std::string_view name, int channels) const {
    const std::string recipe = std::string(LOCKUP_SOUND_RECIPE_HASH) + '/' + std::string(name) + '/' +
                               std::to_string(channels) + '/' +
                               std::to_string(engine::AudioClip::kSampleRate);
    const std::uint64_t key = StableHash(std::as_bytes(std::span(recipe)));
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(key));
    return m_Folder / (std::string(name) + '-' + hex + ".pcm");
}

std::optional<std::vector<float>> SoundCache::Load(std::string_view name, int channels) const {
    if (m_Folder.empty()) return std::nullopt;
    std::ifstream in(FileFor(name, channels), std::ios::binary);
    if (!in) return std::nullopt;
    FileHeader header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.magic != kMagic || header.channels != static_cast<std::uint32_t>(channels) ||
        header.sampleRate != static_cast<std::uint32_t>(engine::AudioClip::kSampleRate)) {
        return std::nullopt;
    }
    // A damaged count must not make us reserve gigabytes: the file's own length bounds it.
    in.seekg(0, std::ios::end);
    const auto payload = static_cast<std::uint64_t>(in.tellg()) - sizeof header;
    if (header.sampleCount * sizeof(float) != payload) return std::nullopt;
    in.seekg(sizeof header);
    std::vector<float> samples(header.sampleCount);
    if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(payload))) {
        return std::nullopt;
    }
    if (HashOfSamples(samples) != header.samplesHash) return std::nullopt;
    return samples;
}

void SoundCache::Store(std::string_view name, int channels, std::span<const float> samples) const {
    if (m_Folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_Folder, error);
    if (error) return;

    const std::filesystem::path target = FileFor(name, channels);
    // Another launch may be storing the same clip at once; each writes a file of its own.
    std::filesystem::path partial = target;
    partial += ".part" + std::to_string(std::random_device{}());
    {
        const FileHeader header{kMagic, static_cast<std::uint32_t>(channels),
                                static_cast<std::uint32_t>(engine::AudioClip::kSampleRate), samples.size(),
                                HashOfSamples(samples)};
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size_bytes()));
        out.close();
        if (!out) {
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return;
    }
    RemoveOtherFilesOfClip(m_Folder, name, target);
}

}  // namespace content
