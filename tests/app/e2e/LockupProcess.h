#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
};

// Runs the built `lockup` with the arguments and waits for it; standard output is captured.
ProcessResult RunLockup(const std::vector<std::string>& arguments);
// The same for a copy of it elsewhere (which reads the "assets" folder beside it).
ProcessResult RunLockupAt(const std::filesystem::path& executable, const std::vector<std::string>& arguments);
std::filesystem::path LockupExecutable();

// Starts `lockup` in the background with its output discarded; the caller kills or waits for it.
pid_t StartLockup(const std::vector<std::string>& arguments);

}  // namespace testing_support
