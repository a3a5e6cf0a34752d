/*
 * Turns a status name back into its enum value by searching the reflected name table without
 * regard to letter case.
 */
#include "game/auction/AuctionStatus.h"

#include <algorithm>
#include <cctype>

namespace {

// The sizes are compared first because std::equal reads b for as long as a lasts.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Without the cast a negative char would be undefined behaviour in tolower.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<AuctionStatus> ParseAuctionStatus(std::string_view name) {
    for (const auto& [value, memberName] : engine::EnumNames<AuctionStatus>::entries) {
        if (EqualsIgnoringCase(memberName, name)) return value;
    }
    return std::nullopt;
}
