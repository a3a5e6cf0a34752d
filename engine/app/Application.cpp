#include "engine/app/Application.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/log/Logger.h"

namespace engine {

Application::Application(ApplicationInfo info, std::unique_ptr<UrlOpener> opener, Logger& log)
    : m_Info(std::move(info)), m_Opener(std::move(opener)), m_Log(log) {}

bool Application::IsAllowedUrlScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 3> kAllowed{"http", "https", "market"};
    const bool allowedScheme = std::find(kAllowed.begin(), kAllowed.end(), scheme) != kAllowed.end();
    // Control characters never belong in a URL and could change how an opener reads it.
    const bool clean =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return allowedScheme && clean && url.size() > colon + 1;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsAllowedUrlScheme(url)) {
        m_Log.Warning("Refused to open URL '" + std::string(url) +
                      "': only http, https and market links open");
        return false;
    }
    if (m_Opener) m_Opener->Open(url);
    return true;
}

void Application::OpenPersistentDataFolder() {
    if (m_Opener) m_Opener->Open("file://" + m_Info.persistentDataPath.string());
}

}  // namespace engine
