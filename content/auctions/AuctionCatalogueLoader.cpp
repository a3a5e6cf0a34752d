/*
 * Turns the catalogue's JSON text into AuctionDetail records. Each entry is parsed into a
 * CatalogueEntry, checked by Problem, matched to a site and only then appended, so the result
 * holds complete auctions and one error for each entry refused on the way. The checks look
 * templates up in the resources, so the contents templates must be registered before a catalogue
 * is read.
 */
#include "content/auctions/AuctionCatalogueLoader.h"

#include <utility>

#include "content/items/ContentsCatalogue.h"
#include "engine/json/JsonUtility.h"
#include "engine/resources/Resources.h"
#include "game/auction/AuctionPoint.h"

namespace content {

namespace {

// One auction as the catalogue file writes it.
struct CatalogueEntry {
    AuctionDetail::SignInDetails signIn;
    AuctionDetail::AuctionTier tier = AuctionDetail::AuctionTier::Tier1;
    // The contents template's name, without "Contents/".
    std::string contents;
    std::string site;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        // Visits the sign-in fields with the same visitor, so in the file they stand beside "tier"
        // and "contents" rather than in an object of their own.
        signIn.VisitFields(visitor);
        visitor("tier", tier);
        visitor("contents", contents);
        visitor("site", site);
    }
};

// Returns an empty string when the time is valid. Hours follow a 12-hour clock, so 0 and 13 are
// both refused: startTime with hours 0 gives "startTime.hours: must be 1 to 12".
std::string TimeProblem(const TimeSetter& time, std::string_view field) {
    if (time.hours < 1 || time.hours > 12) return std::string(field) + ".hours: must be 1 to 12";
    if (time.minutes < 0 || time.minutes > 59) return std::string(field) + ".minutes: must be 0 to 59";
    return {};
}

// Reports the first problem found, or an empty string for a good entry. `loaded` holds just the
// auctions accepted so far, so a name used by a refused entry is still free for a later one.
std::string Problem(const CatalogueEntry& entry, const engine::Resources& resources,
                    const std::vector<AuctionDetail>& loaded) {
    if (entry.signIn.placeName.empty()) return "placeName: the auction has no place name";
    // The name keys the auction's stored status.
    for (const AuctionDetail& other : loaded) {
        if (other.signInDetails.placeName == entry.signIn.placeName)
            return "placeName: another auction already has this name";
    }
    // The tier has to be known before its price range is looked up on the next line.
    if (engine::EnumName(entry.tier).empty()) return "tier: not a tier";
    const AuctionDetail::OpeningPriceRange range = AuctionDetail::OpeningPriceRangeOf(entry.tier);
    // The upper bound is exclusive. If a tier ran from 100 with aboveHighest at 500, a price of
    // 499 would pass, 500 would be refused, and the message would read "100 to 499".
    if (entry.signIn.openingPrice < range.lowest || entry.signIn.openingPrice >= range.aboveHighest) {
        return "openingPrice: " + std::to_string(entry.signIn.openingPrice) + " is outside " +
               std::string(engine::EnumName(entry.tier)) + "'s range " + std::to_string(range.lowest) +
               " to " + std::to_string(range.aboveHighest - 1);
    }
    if (std::string problem = TimeProblem(entry.signIn.startTime, "startTime"); !problem.empty())
        return problem;
    if (std::string problem = TimeProblem(entry.signIn.endTime, "endTime"); !problem.empty()) return problem;
    if (entry.contents.empty()) return "contents: the auction names no contents";
    if (!resources.HasTemplate(ContentsTemplatePath(entry.contents))) {
        return "contents: no contents template \"" + ContentsTemplatePath(entry.contents) + "\"";
    }
    return {};
}

}  // namespace

AuctionSiteLookup SiteLookupOf(std::map<std::string, engine::Ref<AuctionPoint>, std::less<>> sites) {
    // The closure owns the map, so the lookup stays usable after the caller's map is gone. The
    // map's std::less<> lets find take the string_view without building a string. A site whose Ref
    // no longer yields an object gives null, just like an unknown name.
    return [sites = std::move(sites)](std::string_view name) -> AuctionPoint* {
        const auto found = sites.find(name);
        return found == sites.end() ? nullptr : found->second.Get();
    };
}

AuctionCatalogue LoadAuctionCatalogue(const engine::Resources& resources, const AuctionSiteLookup& findSite) {
    AuctionCatalogue catalogue;
    const std::optional<std::string> text =
        ReadDataText(resources, AuctionCatalogue::kFile, catalogue.errors);
    if (!text) return catalogue;
    return ReadAuctionCatalogue(*text, resources, findSite);
}

AuctionCatalogue ReadAuctionCatalogue(std::string_view text, const engine::Resources& resources,
                                      const AuctionSiteLookup& findSite, std::string_view file) {
    AuctionCatalogue catalogue;
    const std::vector<nlohmann::json> entries = ReadDataList(text, file, "auctions", catalogue.errors);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CatalogueEntry entry;
        if (const engine::JsonResult read = engine::FromJsonOverwrite(entries[i], entry); !read) {
            // The name is taken from the raw JSON, since a failed read may have left the entry
            // without one.
            catalogue.errors.push_back(EntryError(file, i, EntryName(entries[i], "placeName"), read.Error()));
            continue;
        }
        // Refers into the entry, so it must not be used after signIn is moved out below.
        const std::string& name = entry.signIn.placeName;
        if (std::string problem = Problem(entry, resources, catalogue.auctions); !problem.empty()) {
            catalogue.errors.push_back(EntryError(file, i, name, problem));
            continue;
        }
        // An empty lookup function is allowed: each entry that gets this far is then refused for
        // its site.
        AuctionPoint* site = findSite ? findSite(entry.site) : nullptr;
        if (site == nullptr) {
            catalogue.errors.push_back(
                EntryError(file, i, name, "site: no auction site \"" + entry.site + "\""));
            continue;
        }
        AuctionDetail detail;
        detail.signInDetails = std::move(entry.signIn);
        detail.auctionItems = ContentsTemplatePath(entry.contents);
        detail.auctionPoint = site;
        // The order is the number of auctions accepted so far, not the index in the file, so
        // refused entries leave no gap: if the second of three is refused, the others get 0 and 1.
        detail.aucionOrder = static_cast<int>(catalogue.auctions.size());
        detail.auctionTier = entry.tier;
        catalogue.auctions.push_back(std::move(detail));
    }
    return catalogue;
}

}  // namespace content
