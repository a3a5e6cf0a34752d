#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/data/DataFile.h"
#include "engine/core/Ref.h"
#include "game/auction/AuctionDetail.h"

namespace engine {
class Resources;
}

class AuctionPoint;

namespace content {

// The auction site of the town with that name ("Site 1"), or null when there is none.
using AuctionSiteLookup = std::function<AuctionPoint*(std::string_view siteName)>;

// Looks the sites up in a map by name, as the town hands them out.
AuctionSiteLookup SiteLookupOf(std::map<std::string, engine::Ref<AuctionPoint>, std::less<>> sites);

// What assets/auctions/catalogue.json lists, in display order. An auction is refused, with an error naming
// the file and the entry, when its place name is empty or taken by an earlier auction, its opening price is
// outside its tier's range, its contents template is not registered or its site is unknown; the others load
// in their order.
struct AuctionCatalogue {
    static constexpr const char* kFile = "auctions/catalogue.json";

    std::vector<AuctionDetail> auctions;
    DataErrors errors;
};

AuctionCatalogue LoadAuctionCatalogue(const engine::Resources& resources, const AuctionSiteLookup& findSite);
// `file` only names the source in error messages; the contents templates are looked up in `resources`.
AuctionCatalogue ReadAuctionCatalogue(std::string_view text, const engine::Resources& resources,
                                      const AuctionSiteLookup& findSite,
                                      std::string_view file = AuctionCatalogue::kFile);

}  // namespace content
