/*
 * Deletes and copies files and folders, logging failures and returning false. A delete passes its
 * path through ResolveInside, which must yield a target under the data folder before remove_all
 * runs. A folder copy resets the shared counters once in CopyFolder, then CopyFolderContents walks
 * the tree by recursion and hands files to CopyFile. The counters are static, so they describe one
 * copy at a time.
 */
#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/loop/Engine.h"
#include "sdk/core/utils/FileExtensions.h"
#include "sdk/core/utils/Utils.h"

namespace fs = std::filesystem;

namespace VelmoraSDKSlim {

namespace {
engine::Logger& Log() {
    return engine::Engine::Get().log();
}

// Compares whole path components, not characters: for root /data/app, /data/app/saves matches to
// the end of root, while /data/apple differs at the last component and is outside. Both paths must
// already be resolved, since links and ".." are not interpreted here.
bool IsWithin(const fs::path& root, const fs::path& candidate) {
    const auto [rootEnd, candidateAt] =
        std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end();
}

// The entry that `relative` names strictly inside `root`, with every folder on the way resolved (so a linked
// folder cannot lead outside); the entry itself is not followed, so a link inside is removed as a link.
std::optional<fs::path> ResolveInside(const fs::path& root, std::string_view relativeText) {
    // Normalising first folds inner dots, so "a/../../b" becomes "../b" and is refused by the
    // first-component test below, while "a/../b" is just "b".
    fs::path relative = fs::path(std::string(relativeText)).lexically_normal();
    if (relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    if (!relative.empty() && relative.filename().empty()) relative = relative.parent_path();  // "a/" is "a"
    if (relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;

    std::error_code error;
    const fs::path folder = fs::weakly_canonical(root / relative.parent_path(), error);
    if (error || !IsWithin(root, folder)) return std::nullopt;
    return folder / relative.filename();
}
}  // namespace

bool Utils::RemoveFileOrDirectoryRelativePath(std::string_view i_Path) {
    std::error_code error;
    const fs::path root =
        fs::weakly_canonical(engine::Engine::Get().application().persistentDataPath(), error);
    const std::optional<fs::path> target = error ? std::nullopt : ResolveInside(root, i_Path);
    if (!target) {
        Log().Error("Refused to delete '" + std::string(i_Path) + "': not a path inside the data folder");
        return false;
    }
    const std::uintmax_t removed = fs::remove_all(*target, error);
    // remove_all returns the largest uintmax_t on error, so the error is tested before the count.
    // A missing target is no error and counts 0, giving false without a log line.
    if (error) {
        Log().Warning("Could not delete '" + target->string() + "': " + error.message());
        return false;
    }
    return removed > 0;
}

bool Utils::CopyFile(const fs::path& sourceFile, const fs::path& destFile, bool i_Overwrite) {
    if (!FileExtensions::CreateDirectoryIfNotExists(destFile)) return false;
    std::error_code error;
    const auto options = i_Overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    const bool copied = fs::copy_file(sourceFile, destFile, options, error);
    if (error) {
        Log().Error("Could not copy '" + sourceFile.string() + "' to '" + destFile.string() +
                    "': " + error.message());
        return false;
    }
    // False without an error means the target existed and skip_existing left it alone.
    return copied;
}

bool Utils::CopyFolder(const fs::path& sourceFolder, const fs::path& destFolder, bool i_Debug,
                       bool i_Overwrite) {
    CopiedFiles = 0;
    CopiedFolders = 0;
    std::error_code error;
    if (!fs::is_directory(sourceFolder, error)) {
        Log().Error("Could not copy '" + sourceFolder.string() + "': not a folder");
        return false;
    }
    return CopyFolderContents(sourceFolder, destFolder, i_Debug, i_Overwrite);
}

bool Utils::CopyFolderContents(const fs::path& sourceFolder, const fs::path& destFolder, bool i_Debug,
                               bool i_Overwrite) {
    std::error_code error;
    fs::create_directories(destFolder, error);
    fs::directory_iterator entries;
    if (!error) entries = fs::directory_iterator(sourceFolder, error);
    if (error) {
        Log().Error("Could not copy '" + sourceFolder.string() + "' to '" + destFolder.string() +
                    "': " + error.message());
        return false;
    }
    bool succeeded = true;
    for (const fs::directory_entry& entry : entries) {
        const fs::path target = destFolder / entry.path().filename();
        // A linked folder is not walked: it could lead back into the folder being copied.
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            ++CopiedFolders;
            // The recursive call stands left of && so that it still runs after an earlier failure;
            // one bad entry does not stop the rest.
            succeeded = CopyFolderContents(entry.path(), target, i_Debug, i_Overwrite) && succeeded;
            continue;
        }
        const bool existed = fs::exists(target, error);
        // Skipping here keeps an existing file from counting as a failure, because CopyFile
        // returns false for a skipped one.
        if (existed && !i_Overwrite) continue;
        if (!CopyFile(entry.path(), target, i_Overwrite)) {
            succeeded = false;
            continue;
        }
        ++CopiedFiles;
        if (i_Debug) Log().Log("Copied '" + entry.path().string() + "' to '" + target.string() + "'");
    }
    return succeeded;
}

}  // namespace VelmoraSDKSlim
