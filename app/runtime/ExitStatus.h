#pragma once

namespace app {

// Exit statuses besides 0 that the command line documents (the autoplay bot adds 1 lost and 3 failed).
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitDataDirectoryInUse = 4;
inline constexpr int kExitGameDataUnusable = 5;

}  // namespace app
