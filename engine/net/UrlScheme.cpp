/*
 * Takes the text before "://" in a URL, compares it with a fixed list and turns a mismatch into a
 * readable message.
 */
#include "engine/net/UrlScheme.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine::net {

std::string RefusalOfScheme(std::string_view url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) {
        return "'" + std::string(url) + "' is not a URL (expected http://, https:// or file://)";
    }
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::string_view, 3> kAllowed{"http", "https", "file"};
    if (std::find(kAllowed.begin(), kAllowed.end(), scheme) != kAllowed.end()) return {};
    return "the URL scheme '" + scheme + "' is not supported (only http, https and file)";
}

}  // namespace engine::net
