#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/UrlOpener.h"

namespace engine {

class Logger;

struct ApplicationInfo {
    std::filesystem::path persistentDataPath;
    std::string version;
    bool isDebugBuild = false;
};

// What the game knows of the application around it: its data folder, version and build kind, the pause,
// resume and quit notifications, and opening URLs through the platform.
class Application {
public:
    Application(ApplicationInfo info, std::unique_ptr<UrlOpener> opener, Logger& log);

    const std::filesystem::path& persistentDataPath() const { return m_Info.persistentDataPath; }
    const std::string& version() const { return m_Info.version; }
    bool isDebugBuild() const { return m_Info.isDebugBuild; }
    bool isPaused() const { return m_Paused; }
    bool isFocused() const { return m_Focused; }
    bool isQuitting() const { return m_QuitRequested; }
    int targetFrameRate() const { return m_TargetFrameRate; }
    // -1 runs as fast as the platform allows.
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

    // Opens a well-formed http, https or market URL (see UrlGate); anything else is refused and logged.
    // Returns whether it was opened.
    bool OpenURL(std::string_view url);
    // Opens the data folder itself (a developer aid) as a file:// URL, through the same gate as links.
    void OpenPersistentDataFolder();

    // Asks the running loop to stop after the current frame.
    void Quit() { m_QuitRequested = true; }

    // Called by the platform layer; the engine forwards them to the components and commits the preferences.
    void NotifyPaused(bool paused) { m_Paused = paused; }
    void NotifyFocused(bool focused) { m_Focused = focused; }

private:
    ApplicationInfo m_Info;
    std::unique_ptr<UrlOpener> m_Opener;
    Logger& m_Log;
    int m_TargetFrameRate = -1;
    bool m_Paused = false;
    bool m_Focused = true;
    bool m_QuitRequested = false;
};

}  // namespace engine
