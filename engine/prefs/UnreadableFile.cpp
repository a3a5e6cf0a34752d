/*
 * Picks a free, time-stamped name for a database file, then renames the file and its SQLite side
 * files to it. The name is settled before anything moves, and is tested together with the
 * side-file names derived from it. The main file goes first, so if its rename throws, the database
 * and its logs are still together under the old name.
 */
#include "engine/prefs/UnreadableFile.h"

#include <array>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

namespace {

constexpr std::array<std::string_view, 2> kFollowingSideFiles = {"-wal", "-journal"};
constexpr std::string_view kSharedMemorySideFile = "-shm";

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

bool NameIsTaken(const std::filesystem::path& file) {
    std::error_code ignored;
    // symlink_status does not follow links, so even a dangling link counts as taken. This matters
    // because a POSIX rename silently replaces an existing target.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) return true;
    for (std::string_view suffix : kFollowingSideFiles) {
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(file, suffix), ignored)))
            return true;
    }
    return false;
}

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &utc);
    return std::string(text.data(), length);
}

}  // namespace

std::filesystem::path UnusedNameForUnreadableFile(const std::filesystem::path& file,
                                                  std::chrono::system_clock::time_point now) {
    const std::filesystem::path base = WithSuffix(file, ".unreadable-" + UtcStamp(now));
    std::filesystem::path candidate = base;
    // Each number is added to the base, not to the last candidate: after "x" and "x-2" comes
    // "x-3", not "x-2-3".
    for (int number = 2; NameIsTaken(candidate); ++number)
        candidate = WithSuffix(base, "-" + std::to_string(number));
    return candidate;
}

std::filesystem::path MoveAsideUnreadableFile(const std::filesystem::path& file) {
    const std::filesystem::path kept = UnusedNameForUnreadableFile(file, std::chrono::system_clock::now());
    std::filesystem::rename(file, kept);
    for (std::string_view suffix : kFollowingSideFiles) {
        const std::filesystem::path sideFile = WithSuffix(file, suffix);
        std::error_code missing;
        if (!std::filesystem::exists(std::filesystem::symlink_status(sideFile, missing))) continue;
        // A log left next to the fresh store would be replayed into it, so when it cannot follow the file it
        // goes.
        std::error_code renameFailed;
        // SQLite finds a log by the database's name plus the suffix, so the moved log must carry
        // the new name to stay usable.
        std::filesystem::rename(sideFile, WithSuffix(kept, suffix), renameFailed);
        if (renameFailed) std::filesystem::remove(sideFile);
    }
    // Removing a file that does not exist is no error here, so no check is needed first.
    std::filesystem::remove(WithSuffix(file, kSharedMemorySideFile));
    return kept;
}

}  // namespace engine
