#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decides whether a URL may be handed to the platform's opener. The URL is parsed (scheme, "//", authority,
// host) rather than matched by prefix, so "https:evil", an empty host, user info ("user@evil@good"), spaces,
// control and bidirectional formatting characters, and bytes that are not UTF-8 are all refused: each could
// make an opener go somewhere other than what the text seems to say.
class UrlGate {
public:
    // The reason the URL is refused for opening from the game (http, https and market links only), or
    // nothing when it may be opened.
    static std::optional<std::string> RefusalForLink(std::string_view url);

    // The file:// URL of a local folder, its path percent-encoded where a URL may not hold the bytes as they
    // are; nothing when the path is not absolute.
    static std::optional<std::string> FolderUrl(const std::filesystem::path& folder);

    // The reason a file:// URL is refused (anything but an empty host and an absolute path), or nothing.
    static std::optional<std::string> RefusalForFolder(std::string_view url);
};

}  // namespace engine
