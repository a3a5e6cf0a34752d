/*
 * Holds the application's facts and hands URLs to the platform opener once UrlGate has no
 * objection. Links and the data folder take different gate checks, and in both cases a refusal is
 * logged with its reason and nothing is opened.
 */
#include "engine/app/Application.h"

#include <optional>
#include <string>
#include <system_error>

#include "engine/app/UrlGate.h"
#include "engine/log/Logger.h"

namespace engine {

// The logger is kept by reference and must outlive this object.
Application::Application(ApplicationInfo info, std::unique_ptr<UrlOpener> opener, Logger& log)
    : m_Info(std::move(info)), m_Opener(std::move(opener)), m_Log(log) {}

bool Application::OpenURL(std::string_view url) {
    if (const std::optional<std::string> refusal = UrlGate::RefusalForLink(url)) {
        m_Log.Warning("Refused to open URL '" + std::string(url) + "': " + *refusal);
        return false;
    }
    if (m_Opener) m_Opener->Open(url);
    return true;
}

void Application::OpenPersistentDataFolder() {
    std::error_code error;
    // FolderUrl gives nothing for a relative path, so the path is made absolute first; if that
    // fails, the refusal below covers it.
    const std::filesystem::path folder = std::filesystem::absolute(m_Info.persistentDataPath, error);
    const std::optional<std::string> url = error ? std::nullopt : UrlGate::FolderUrl(folder);
    const std::optional<std::string> refusal =
        url ? UrlGate::RefusalForFolder(*url) : std::optional<std::string>("its path is not absolute");
    if (refusal) {
        m_Log.Warning("Refused to open the data folder '" + m_Info.persistentDataPath.string() +
                      "': " + *refusal);
        return;
    }
    if (m_Opener) m_Opener->Open(*url);
}

}  // namespace engine
