#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app::autoplay {

// Keeps a picture of each thing that covers the game while the bot plays (the notices before ads and the
// ads themselves), taken once it has been on screen for a moment and numbered by kind:
// "<folder>/<what>-<n>.png", such as "ad-preview-1.png", "ad-break-2.png" or "ad-app-open-1.png" (see
// AdWatcher::covering). The pictures come from the window's renderer.
class AdPictures {
public:
    AdPictures(engine::Engine& engine, std::filesystem::path folder);

    // What covers the game this frame (empty for nothing). Answers the file of a picture asked for now.
    std::optional<std::filesystem::path> Update(const std::string& covering);

private:
    // Long enough for a notice to be laid out and drawn, short of the half-second steps of the preview.
    static constexpr double kSettleSeconds = 0.3;

    engine::Engine& m_Engine;
    std::filesystem::path m_Folder;
    std::map<std::string, int> m_Taken;  // pictures so far, by kind
    std::string m_Current;
    double m_CurrentSince = 0.0;
    bool m_CurrentTaken = false;
};

}  // namespace app::autoplay
