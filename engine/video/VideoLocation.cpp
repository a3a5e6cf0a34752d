/*
 * Turns a source string into the URL the demuxer opens and the protocols it may use. Text without
 * "://" is taken as a local path as it stands, percent signs included. Any other source must first
 * pass the scheme check; a file URL is then reduced to its decoded path, and the rest go through
 * unchanged with the network protocols.
 */
#include "engine/video/VideoLocation.h"

#include <algorithm>
#include <cctype>

#include "engine/net/UrlScheme.h"

namespace engine::video {

namespace {

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a file URL with its %XX escapes decoded; nullopt for a bad escape or an escaped NUL.
std::optional<std::string> DecodedPath(std::string_view path) {
    std::string decoded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            decoded += path[i];
            continue;
        }
        // Both digits must be there: "%4" is refused, while "%41" just fits.
        if (i + 2 >= path.size()) return std::nullopt;
        const int high = HexValue(path[i + 1]);
        const int low = HexValue(path[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        // Skips the digits, so decoded text is not decoded again: "%2541" becomes "%41", not "A".
        i += 2;
    }
    return decoded;
}

// A local file: the "file:" prefix keeps a path with a colon in it from reading as another protocol.
VideoLocation LocalFile(std::string_view path) {
    return {"file:" + std::string(path), "file"};
}

}  // namespace

std::optional<VideoLocation> LocateVideo(std::string_view source, std::string& refusal) {
    if (source.empty()) {
        refusal = "no video source is set";
        return std::nullopt;
    }
    const std::size_t separator = source.find("://");
    if (separator == std::string_view::npos) return LocalFile(source);
    if (refusal = net::RefusalOfScheme(source); !refusal.empty()) return std::nullopt;
    const std::string scheme = Lowercase(source.substr(0, separator));
    if (scheme != "file") return VideoLocation{std::string(source), "http,https,tcp,tls"};

    const std::string_view rest = source.substr(separator + 3);
    const std::size_t pathStart = rest.find('/');
    const std::string host = Lowercase(rest.substr(0, pathStart));
    if (pathStart == std::string_view::npos || (!host.empty() && host != "localhost")) {
        refusal = "the file URL '" + std::string(source) + "' does not name a local file";
        return std::nullopt;
    }
    const std::optional<std::string> path = DecodedPath(rest.substr(pathStart));
    if (!path) {
        refusal = "the file URL '" + std::string(source) + "' has a bad escape";
        return std::nullopt;
    }
    return LocalFile(*path);
}

}  // namespace engine::video
