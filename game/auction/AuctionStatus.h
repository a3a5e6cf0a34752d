#pragma once

#include <optional>
#include <string_view>

#include "engine/reflect/EnumNames.h"

// The stored state of one auction of the catalogue, kept in the preference store by member name.
enum class AuctionStatus {
    Unsigned = 0,
    Signed = 1,
    // Display forms only: nothing writes them.
    Finished = 2,
    Completed = 3,
    Upcoming = 4,
    // Not a status: asks the status manager for the stored one, and is its answer after a write.
    None = 5,
};

LOCKUP_ENUM_NAMES(AuctionStatus, Unsigned, Signed, Finished, Completed, Upcoming, None);

// The member whose name matches `name` ignoring letter case; nothing for any other text.
std::optional<AuctionStatus> ParseAuctionStatus(std::string_view name);
