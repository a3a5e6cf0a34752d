/*
 * Appends text to a file in binary mode, so line ends are written unchanged, and flushes before
 * reporting success.
 */
#include "engine/io/AppendToFile.h"

#include <fstream>
#include <system_error>

namespace engine {

bool AppendToFile(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    // The error is not looked at: if the folder is still missing, opening the file fails.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return false;
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace engine
