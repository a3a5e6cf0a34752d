#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "game/shop/TimeSetter.h"

class AuctionPoint;

// One auction of the catalogue: what the player signs in to, where it is held and what the unit holds.
struct AuctionDetail {
    enum class AuctionTier { Tier1 = 0, Tier2 = 1, Tier3 = 2, Tier4 = 3 };

    // The possible opening prices of a tier: `lowest` to `aboveHighest` - 1, the values a draw gives.
    struct OpeningPriceRange {
        int lowest;
        int aboveHighest;
    };
    static OpeningPriceRange OpeningPriceRangeOf(AuctionTier tier);

    struct SignInDetails {
        // The title of the catalogue row.
        std::string placeName;
        // The sign-in fee, and the price the bidding starts from.
        int openingPrice = 0;
        // Configured with the catalogue; nothing reads it.
        int auctionWinValue = 0;
        // The scheduled times; nothing reads them.
        TimeSetter startTime;
        TimeSetter endTime;

        template <class Visitor>
        void VisitFields(Visitor& visitor) {
            visitor("placeName", placeName);
            visitor("openingPrice", openingPrice);
            visitor("auctionWinValue", auctionWinValue);
            visitor("startTime", startTime);
            visitor("endTime", endTime);
        }
    };

    SignInDetails signInDetails;
    // Resource path of the template of the unit's contents (its root carries a StorageItemPack).
    std::string auctionItems;
    // The site in the town where the auction is held.
    engine::Ref<AuctionPoint> auctionPoint;
    // Position in the catalogue, rewritten whenever the catalogue is shown.
    int aucionOrder = 0;
    AuctionTier auctionTier = AuctionTier::Tier1;

    // Authoring aid: draws an opening price from the tier's range.
    void SetOpeningPrice();
};

LOCKUP_ENUM_NAMES(AuctionDetail::AuctionTier, Tier1, Tier2, Tier3, Tier4);
