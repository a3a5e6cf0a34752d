/*
 * Extracts an app id from a store link by removing the known parts of the address, without
 * checking that the link has the expected form.
 */
#include "crosspromo/placements/GameId.h"

#include "crosspromo/service/Constants.h"

std::string GameId::ID(std::string_view gamelink) {
    return AndroidID(gamelink);
}

std::string GameId::AndroidID(std::string_view gamelink) {
    // The page's characters are dropped in order as they come; whatever does not match is the id.
    const std::string page = std::string(kiv::Constants::playstoreLink) + "&hl=en";
    std::string id;
    std::size_t matched = 0;
    for (const char c : gamelink) {
        // Once the address has matched, "com.x&hl=en" leaves "com.x": the letters differ from the
        // awaited "&", then the ending matches.
        if (matched < page.size() && c == page[matched]) {
            ++matched;
        } else {
            id += c;
        }
    }
    return id;
}

std::string GameId::IOS_ID(std::string_view gamelink) {
    const std::size_t slash = gamelink.rfind('/');
    std::string segment(slash == std::string_view::npos ? gamelink : gamelink.substr(slash + 1));
    for (std::size_t at = segment.find("id"); at != std::string::npos; at = segment.find("id", at))
        segment.erase(at, 2);
    return segment;
}
