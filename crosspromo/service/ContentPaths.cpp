/*
 * Builds the relative paths and base URLs that the service's requests are made of. Names pass
 * through UrlPathSegment, which refuses or percent-encodes them, before a fixed folder and
 * extension are put around them. The results are meant to be appended to a base URL that ends in a
 * slash.
 */
#include "crosspromo/service/ContentPaths.h"

#include <algorithm>

#include "crosspromo/service/Constants.h"
#include "engine/app/UrlGate.h"

namespace kiv {

namespace {
// Plain byte ranges keep the answer independent of the locale, and bytes of multi-byte characters
// count as reserved.
bool IsUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}
}  // namespace

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // char may be signed, and a negative value would give a wrong index into the digit table
        // below.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            encoded.push_back(c);
        } else {
            // A space, 0x20, becomes "%20": the high half gives '2' and the low half '0'.
            encoded.push_back('%');
            encoded.push_back(kHexDigits[byte >> 4]);
            encoded.push_back(kHexDigits[byte & 0x0F]);
        }
    }
    return encoded;
}

std::optional<std::string> UrlPathSegment(std::string_view name) {
    // Tested on the raw name, since encoding would hide the separators.
    const bool leavesItsFolder = std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
    if (leavesItsFolder) return std::nullopt;
    return PercentEncoded(name);
}

std::string WithTrailingSlash(std::string_view baseUrl) {
    std::string url(baseUrl);
    // A URL that already ends in a slash is unchanged, while an empty one becomes "/".
    if (!url.ends_with('/')) url.push_back('/');
    return url;
}

std::string ShippedContentUrl(const std::filesystem::path& assetsRoot) {
    const std::filesystem::path tree = std::filesystem::absolute(assetsRoot) / "crosspromo" / "KIV";
    return WithTrailingSlash(engine::UrlGate::FolderUrl(tree).value_or(""));
}

std::string CreativeFileStem(std::string_view appName, int creativeIndex) {
    std::string stem(appName);
    if (creativeIndex > 0) stem += std::to_string(creativeIndex);
    return stem;
}

std::optional<std::string> RemoteSettingsPath(std::string_view gameName) {
    std::string name(gameName);
    // Replaced before encoding, otherwise a space would come out as "%20" and not as an
    // underscore.
    std::replace(name.begin(), name.end(), ' ', '_');
    const std::optional<std::string> segment = UrlPathSegment(name);
    if (!segment) return std::nullopt;
    return std::string(Constants::remoteSettings) + *segment + std::string(Constants::dataFormat);
}

std::optional<std::string> CreativeGroupPath(std::string_view groupName) {
    const std::optional<std::string> segment = UrlPathSegment(groupName);
    if (!segment) return std::nullopt;
    return std::string(Constants::creativeGroup) + *segment + std::string(Constants::dataFormat);
}

}  // namespace kiv
