#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/ui/text/Font.h"

namespace engine {
class Logger;
}

namespace engine::ui {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The fonts the interface has loaded, each read once from its file and kept for the run.
class FontLibrary {
public:
    FontLibrary(Logger& log, std::filesystem::path defaultFont, std::filesystem::path defaultBoldFont);

    // The font texts use unless they name another, with its bold partner; loaded at first use. Null, with
    // one error logged, when its file cannot be read: texts then draw nothing.
    const Font* Default();
    // A font file, with an optional bold partner file. Null, with one error logged, when it cannot be read.
    const Font* Load(const std::filesystem::path& path, const std::filesystem::path& boldPath = {});

private:
    Font* LoadFace(const std::filesystem::path& path);

    Logger& m_Log;
    std::filesystem::path m_DefaultPath;
    std::filesystem::path m_DefaultBoldPath;
    std::map<std::filesystem::path, std::unique_ptr<Font>> m_Fonts;  // null entries: files that failed
};

}  // namespace engine::ui
