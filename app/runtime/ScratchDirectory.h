#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace app {

// A fresh folder under the system's temporary folder, removed with everything in it when this goes; a
// tool's run never touches the player's data unless a folder is given. Its path is empty when none could be
// made.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) m_Path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace app
