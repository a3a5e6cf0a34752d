#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

// Every byte but letters, digits and "-._~" as %XX.
std::string PercentEncoded(std::string_view text);

// A name from the catalogue (an app, a group, this game) as it goes into a URL path: percent-encoded so that
// it stays one path segment. Nothing when the name could reach outside its folder on the server or on a
// file:// tree (a slash or backslash, which even encoded a file URL would follow) or holds control bytes.
std::optional<std::string> UrlPathSegment(std::string_view name);

// The base URL with a slash at the end, so that the server's relative paths append to it.
std::string WithTrailingSlash(std::string_view baseUrl);

// The file:// URL of the sample content tree shipped under the assets folder (crosspromo/KIV/).
std::string ShippedContentUrl(const std::filesystem::path& assetsRoot);

// A creative's file name without its extension: creative 0 has no number ("BrickFall"), the others end in
// their index ("BrickFall1").
std::string CreativeFileStem(std::string_view appName, int creativeIndex);

// Paths relative to the base URL; nothing when a name is refused by UrlPathSegment.
// The remote settings of a game, spaces in its name turned into underscores ("RemoteSettings/My_Game.txt").
std::optional<std::string> RemoteSettingsPath(std::string_view gameName);
// A group file ("CreativeGroup/Group_A.txt").
std::optional<std::string> CreativeGroupPath(std::string_view groupName);

}  // namespace kiv
