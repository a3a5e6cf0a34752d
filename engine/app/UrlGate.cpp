/*
 * Decides whether a URL may reach the platform opener, giving a reason for refusal or nothing when
 * it passes. Both checks first scan the decoded characters, then split the URL into scheme,
 * authority and rest, and then apply their own rules: links need a listed scheme and a valid host,
 * folders need a file URL with no host. FolderUrl builds the folder form by percent-encoding the
 * path's bytes.
 */
#include "engine/app/UrlGate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "engine/ui/text/Utf8.h"

namespace engine {

namespace {

// The two views point into the URL that was parsed, so a ParsedUrl must not outlive that text.
struct ParsedUrl {
    std::string scheme;  // lower case
    std::string_view authority;
    std::string_view rest;  // path, query and fragment
};

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Code points that must never reach an opener: controls (C0, DEL, C1), every kind of space, and the
// formatting characters that reorder or hide text (which make "good.com" show where "moc.live" is meant).
bool IsForbiddenCodePoint(char32_t code) {
    // The first range takes in the ordinary space, the second ends with the no-break space at
    // 0xA0.
    if (code <= 0x20 || (code >= 0x7F && code <= 0xA0)) return true;
    if (code == 0x00AD || code == 0x061C || code == 0x180E || code == 0x1680 || code == 0x3000 ||
        code == 0xFEFF || code == engine::ui::kReplacementCharacter) {
        return true;
    }
    if (code >= 0x2000 && code <= 0x200F) return true;  // spaces, zero-width and directional marks
    if (code >= 0x2028 && code <= 0x202F) return true;  // separators and directional embeddings
    if (code >= 0x205F && code <= 0x206F) return true;  // spaces, invisible operators and isolates
    return false;
}

std::optional<std::string> RefusalForCharacters(std::string_view url) {
    // Bytes that are not UTF-8 decode to the replacement character, which is refused with the rest.
    for (const char32_t code : engine::ui::DecodeUtf8(url)) {
        if (IsForbiddenCodePoint(code))
            return "it holds a space, a control or formatting character, or bytes that are not UTF-8";
    }
    return std::nullopt;
}

// The refusal text is set only when the result is empty.
std::optional<ParsedUrl> Parse(std::string_view url, std::string& refusal) {
    const std::size_t colon = url.find(':');
    // An empty URL has no colon, so the first test stops the chain before front() is called on it.
    if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(url.front())) {
        refusal = "it has no scheme";
        return std::nullopt;
    }
    ParsedUrl parsed;
    for (const char c : url.substr(0, colon)) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') {
            refusal = "it has no scheme";
            return std::nullopt;
        }
        // Lower-casing lets "HTTPS" match the scheme lists, which are compared exactly. The
        // unsigned cast keeps tolower defined for any char value.
        parsed.scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    std::string_view afterScheme = url.substr(colon + 1);
    if (!afterScheme.starts_with("//")) {
        refusal = "the scheme is not followed by //";
        return std::nullopt;
    }
    afterScheme.remove_prefix(2);
    // The authority ends at the first slash, question mark or hash. If "a:80/b?c" follows the
    // slashes, the authority is "a:80" and the rest "/b?c"; with none of the three, everything is
    // authority.
    const std::size_t authorityEnd = afterScheme.find_first_of("/?#");
    parsed.authority = afterScheme.substr(0, authorityEnd);
    parsed.rest =
        authorityEnd == std::string_view::npos ? std::string_view() : afterScheme.substr(authorityEnd);
    return parsed;
}

bool IsHostLabel(std::string_view label) {
    // DNS limits a label to 63 characters. Refusing the empty label also rules out doubled and
    // leading dots.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    return std::all_of(label.begin(), label.end(),
                       [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-'; });
}

// A host name of letters, digits and hyphens in dot-separated labels (a final dot allowed), or an IPv6
// address in brackets, optionally followed by a port.
std::optional<std::string> RefusalForAuthority(std::string_view authority) {
    // Text before an @ can pass for the host while the real host follows it, so the whole form is
    // refused.
    if (authority.find('@') != std::string_view::npos) return "it carries user information before the host";
    std::string_view host = authority;
    std::string_view port;
    // Bracketed addresses are handled apart because their own colons would be mistaken for the
    // port separator.
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return "its host is not a valid name";
        const std::string_view address = host.substr(1, close - 1);
        const bool addressChars = !address.empty() && std::all_of(address.begin(), address.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
        });
        if (!addressChars) return "its host is not a valid name";
        const std::string_view after = host.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) return "its host is not a valid name";
        port = after.empty() ? after : after.substr(1);
        if (!after.empty() && port.empty()) return "its port is not a number from 1 to 65535";
    } else {
        // The last colon splits off the port. In "a:b:80" the host becomes "a:b", which the label
        // check refuses because of its colon.
        const std::size_t colon = host.rfind(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
            if (port.empty()) return "its port is not a number from 1 to 65535";
        }
        if (host.empty()) return "it has no host";
        // Only one final dot is dropped: "a." is checked as "a", while "a.." leaves an empty last
        // label and is refused.
        std::string_view labels = host.ends_with('.') ? host.substr(0, host.size() - 1) : host;
        while (true) {
            const std::size_t dot = labels.find('.');
            if (!IsHostLabel(labels.substr(0, dot))) return "its host is not a valid name";
            if (dot == std::string_view::npos) break;
            labels.remove_prefix(dot + 1);
        }
    }
    // A colon with nothing after it was refused above, so an empty port here means none was given.
    if (!port.empty()) {
        unsigned number = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
        // from_chars stops at the first character that is not a digit, so "80x" parses as 80 and
        // is caught by the end test. A number too large for the type comes back as an error.
        if (error != std::errc() || end != port.data() + port.size() || number == 0 || number > 65535)
            return "its port is not a number from 1 to 65535";
    }
    return std::nullopt;
}

bool IsUnreservedPathByte(unsigned char byte) {
    // The slash is kept so folder separators survive. The percent sign, question mark and hash are
    // absent, so in a folder name they get encoded instead of starting an escape, a query or a
    // fragment.
    return IsAsciiLetter(static_cast<char>(byte)) || IsAsciiDigit(static_cast<char>(byte)) ||
           std::string_view("/-._~!$&'()*+,;=:@").find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> UrlGate::RefusalForLink(std::string_view url) {
    if (std::optional<std::string> refusal = RefusalForCharacters(url)) return refusal;
    std::string refusal;
    const std::optional<ParsedUrl> parsed = Parse(url, refusal);
    if (!parsed) return refusal;
    constexpr std::array<std::string_view, 3> kLinkSchemes{"http", "https", "market"};
    if (std::find(kLinkSchemes.begin(), kLinkSchemes.end(), parsed->scheme) == kLinkSchemes.end())
        return "only http, https and market links open";
    return RefusalForAuthority(parsed->authority);
}

std::optional<std::string> UrlGate::FolderUrl(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) return std::nullopt;
    std::string url = "file://";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    for (const char c : folder.native()) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreservedPathByte(byte)) {
            url.push_back(c);
        } else {
            url.push_back('%');
            // Each half of the byte picks one hex digit, so a space, 0x20, becomes "%20". A
            // character of several UTF-8 bytes yields one escape per byte.
            url.push_back(kHexDigits[byte >> 4]);
            url.push_back(kHexDigits[byte & 0x0F]);
        }
    }
    return url;
}

std::optional<std::string> UrlGate::RefusalForFolder(std::string_view url) {
    if (std::optional<std::string> refusal = RefusalForCharacters(url)) return refusal;
    std::string refusal;
    const std::optional<ParsedUrl> parsed = Parse(url, refusal);
    if (!parsed) return refusal;
    if (parsed->scheme != "file") return "it is not a file URL";
    if (!parsed->authority.empty()) return "a local folder has no host";
    if (!parsed->rest.starts_with('/') || parsed->rest.find_first_of("?#") != std::string_view::npos)
        return "it is not an absolute folder path";
    return std::nullopt;
}

}  // namespace engine
