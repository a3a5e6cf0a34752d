#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/storage/interaction/InterfaceRef.h"

class StorageRoom;

// What the storage units know of the auctions they are sold at, answered by the auctions' manager: the
// contents of the auction in progress, and the unit and contents of an auction found by its name.
class UnitAuctions {
public:
    struct Unit {
        // Null when the auction's site has no unit.
        StorageRoom* room = nullptr;
        std::string contentsTemplate;
    };

    virtual ~UnitAuctions() = default;

    // The one that answers; null until the auctions' manager is created, and once it is gone.
    static UnitAuctions* Current() { return s_Current.Get(); }
    static void SetCurrent(UnitAuctions* auctions) { s_Current = auctions; }

    // The contents template of the auction in progress, or null when none is in progress.
    virtual const std::string* ContentsInProgress() const = 0;
    // The first auction of the catalogue named `auctionName`; empty when there is none.
    virtual std::optional<Unit> UnitOf(std::string_view auctionName) const = 0;

private:
    static inline InterfaceRef<UnitAuctions> s_Current;
};
