/*
 * Tests how the auction catalogue is read from JSON: each entry is checked and joined to its town
 * site and contents template, and a refused entry becomes an error text while the rest still load.
 * One group of tests reads the shipped catalogue and guards its balance, such as opening prices
 * within their tier and richer contents in higher tiers. The other passes small hand-written
 * catalogues through Read() to pin down single errors. The fixture must register the item content
 * and create the sites first, because entries are resolved against both.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "content/auctions/AuctionCatalogueLoader.h"
#include "content/data/PlayerSettings.h"
#include "content/items/ContentsCatalogue.h"
#include "content/items/ItemCatalogue.h"
#include "content/items/ItemContent.h"
#include "content/world/Town.h"
#include "engine/json/JsonUtility.h"
#include "game/auction/AuctionPoint.h"
#include "tests/support/TestWorld.h"

namespace {

using content::AuctionCatalogue;
using Tier = AuctionDetail::AuctionTier;

// The town's sites, as objects that never start: the loader only needs to point at them.
class AuctionCatalogueTest : public testing::Test {
protected:
    // The item content is registered before any catalogue is read, since an entry naming an
    // unregistered contents template is refused. Each site is made inactive before its component
    // is added, which keeps it from starting.
    AuctionCatalogueTest() {
        content::RegisterItemContent(world.engine());
        for (std::string_view name : content::kAuctionSiteNames) {
            engine::GameObject& object = world.Create(std::string(name));
            object.SetActive(false);
            sites.emplace(std::string(name), &object.AddComponent<AuctionPoint>());
        }
    }

    content::AuctionSiteLookup Lookup() const { return content::SiteLookupOf(sites); }

    // Wraps comma-separated entries in the catalogue's outer object. The file name passed along is
    // the one the error texts must begin with.
    AuctionCatalogue Read(const std::string& entries) {
        return content::ReadAuctionCatalogue(R"({"auctions": [)" + entries + "]}", world.engine().resources(),
                                             Lookup(), "auctions/test.json");
    }

    // Relies on the constructor having registered the service; the result is dereferenced without
    // a check.
    const content::ItemContent& Items() { return *world.engine().services().Get<content::ItemContent>(); }

    testing_support::TestWorld world;
    std::map<std::string, engine::Ref<AuctionPoint>, std::less<>> sites;
};

// Half the highest price of each type's band: what an item of the type fetches on average.
int TypicalPrice(ItemDetails::ItemType type) {
    switch (type) {
        case ItemDetails::ItemType::Junk:
            return 15;
        case ItemDetails::ItemType::Common:
            return 30;
        case ItemDetails::ItemType::Uncommon:
            return 100;
        case ItemDetails::ItemType::Rare:
            return 275;
        case ItemDetails::ItemType::Epic:
            return 500;
    }
    // Reached only by a value outside the cases above.
    return 0;
}

TEST_F(AuctionCatalogueTest, ShippedCatalogueLoadsEveryAuctionWithItsSiteAndContents) {
    const AuctionCatalogue catalogue = content::LoadAuctionCatalogue(world.engine().resources(), Lookup());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(catalogue.errors.empty()) << catalogue.errors.front();
    ASSERT_GE(catalogue.auctions.size(), 8u);

    std::map<Tier, int> perTier;
    for (std::size_t i = 0; i < catalogue.auctions.size(); ++i) {
        const AuctionDetail& auction = catalogue.auctions[i];
        SCOPED_TRACE(auction.signInDetails.placeName);
        ++perTier[auction.auctionTier];
        // The order stored in an auction is its position in the loaded list, counted from 0.
        EXPECT_EQ(auction.aucionOrder, static_cast<int>(i));
        EXPECT_FALSE(auction.signInDetails.placeName.empty());
        const AuctionDetail::OpeningPriceRange range =
            AuctionDetail::OpeningPriceRangeOf(auction.auctionTier);
        EXPECT_GE(auction.signInDetails.openingPrice, range.lowest);
        // The upper bound is exclusive: a price equal to aboveHighest is already outside the tier.
        EXPECT_LT(auction.signInDetails.openingPrice, range.aboveHighest);
        EXPECT_TRUE(world.engine().resources().HasTemplate(auction.auctionItems)) << auction.auctionItems;
        EXPECT_NE(auction.auctionPoint.Get(), nullptr);
    }
    // A tier gets an entry in the map only when an auction has it, so the size is the number of
    // different tiers seen.
    EXPECT_EQ(perTier.size(), 4u) << "every tier is on offer";
}

TEST_F(AuctionCatalogueTest, ANewPlayerCanAffordToWinAtLeastTwoFirstTierAuctions) {
    const std::optional<std::string> text =
        world.engine().resources().ReadText(content::PlayerSettings::kFile);
    ASSERT_TRUE(text.has_value());
    content::PlayerSettings player;
    ASSERT_TRUE(engine::FromJsonOverwrite(std::string_view(*text), player));
    EXPECT_EQ(player.amountMoney, 500);

    const AuctionCatalogue catalogue = content::LoadAuctionCatalogue(world.engine().resources(), Lookup());
    int affordable = 0;
    for (const AuctionDetail& auction : catalogue.auctions) {
        // The fee, then a winning bid of up to twice the opening price.
        const int worstCase = auction.signInDetails.openingPrice * 3;
        if (auction.auctionTier == Tier::Tier1 && worstCase <= player.amountMoney) ++affordable;
    }
    EXPECT_GE(affordable, 2);
}

TEST_F(AuctionCatalogueTest, HigherTiersHoldRicherContents) {
    const AuctionCatalogue catalogue = content::LoadAuctionCatalogue(world.engine().resources(), Lookup());
    // For each tier, the summed typical value of its contents and the number of auctions behind
    // that sum.
    std::map<Tier, std::pair<int, int>> totalAndUnits;
    for (const AuctionDetail& auction : catalogue.auctions) {
        // Contents are looked up by their bare name, so "Contents/GarageOddments" becomes
        // "GarageOddments".
        const std::string name =
            auction.auctionItems.substr(std::string(content::ContentsCatalogue::kTemplatePrefix).size());
        const content::ContentsRecord* contents = Items().contents->Find(name);
        ASSERT_NE(contents, nullptr) << name;
        // Adds up the typical price of each placed item; one Junk and one Rare item, for instance,
        // give 15 + 275 = 290.
        int total = 0;
        for (const content::ContentsPlacement& placement : contents->items)
            total += TypicalPrice(Items().items->Find(placement.item)->record.type);
        totalAndUnits[auction.auctionTier].first += total;
        ++totalAndUnits[auction.auctionTier].second;
    }
    // The map is walked in the order of the tier enum, so each average is compared with that of
    // the tier before it. Starting from 0 also requires the first tier to be worth something.
    double previous = 0.0;
    for (const auto& [tier, sums] : totalAndUnits) {
        // The cast keeps the fraction that integer division would cut off. The divisor is at least
        // 1, because a tier enters the map only along with an auction.
        const double average = static_cast<double>(sums.first) / sums.second;
        EXPECT_GT(average, previous) << engine::EnumName(tier);
        previous = average;
    }
}

const std::string kGood =
    R"({"placeName": "Good Lot", "tier": "Tier1", "openingPrice": 30, "contents": "GarageOddments",
        "site": "Maple Self Storage"})";
// Differs from kGood in its name, because two auctions with the same name would make the second
// one an error.
const std::string kAlsoGood =
    R"({"placeName": "Also Good", "tier": "Tier1", "openingPrice": 31, "contents": "GarageOddments",
        "site": "Maple Self Storage"})";

// One broken entry, with the words its error must contain. `what` also becomes the name of the
// test.
struct BadAuctionCase {
    const char* what;
    std::string entry;
    std::string expectedFragment;
};

class BadAuction : public AuctionCatalogueTest, public testing::WithParamInterface<BadAuctionCase> {};

TEST_P(BadAuction, IsReportedWithFileAndEntryAndLosesNothingElse) {
    const BadAuctionCase& bad = GetParam();
    // The broken entry sits between two good ones, so it is entry 1 counting from 0, and the test
    // sees whether reading carries on after it.
    const AuctionCatalogue catalogue = Read(kGood + ", " + bad.entry + ", " + kAlsoGood);
    ASSERT_EQ(catalogue.errors.size(), 1u);
    const std::string& error = catalogue.errors[0];
    EXPECT_NE(error.find("auctions/test.json: entry 1"), std::string::npos) << error;
    EXPECT_NE(error.find(bad.expectedFragment), std::string::npos) << error;
    ASSERT_EQ(catalogue.auctions.size(), 2u);
    // The survivors are numbered 0 and 1, not 0 and 2, so the order has no gap.
    EXPECT_EQ(catalogue.auctions[1].aucionOrder, 1) << "the auctions after a refused one close up";
}

// Starts from a valid entry and appends the given fields after it. A key that is already there
// then appears twice and the later value counts, so Entry with "openingPrice": 99 is the valid lot
// with only its price changed.
std::string Entry(const std::string& fields) {
    return R"({"placeName": "Bad Lot", "tier": "Tier2", "openingPrice": 150, "contents": "SportsCloset",
               "site": "Riverside Units", )" +
           fields + "}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAuction,
    testing::Values(
        BadAuctionCase{"unknown site", Entry(R"("site": "Site 9")"),
                       "\"Bad Lot\": site: no auction site \"Site 9\""},
        BadAuctionCase{"price under the tier", Entry(R"("openingPrice": 99)"),
                       "openingPrice: 99 is outside Tier2"},
        // A draw from the tier's range never reaches its upper bound.
        BadAuctionCase{"price at the tier's bound", Entry(R"("openingPrice": 199)"), "range 100 to 198"},
        BadAuctionCase{"unknown contents", Entry(R"("contents": "Attic")"),
                       "no contents template \"Contents/Attic\""},
        BadAuctionCase{"unknown tier", Entry(R"("tier": "Tier5")"), "tier: unknown name \"Tier5\""},
        BadAuctionCase{"no place name", Entry(R"("placeName": "")"), "no place name"},
        // The name keys the auction's stored status.
        BadAuctionCase{"a name already taken", Entry(R"("placeName": "Good Lot")"),
                       "placeName: another auction already has this name"},
        BadAuctionCase{"bad start time", Entry(R"("startTime": {"hours": 13})"), "startTime.hours"},
        BadAuctionCase{"price not a number", Entry(R"("openingPrice": "cheap")"), "openingPrice: expected"}),
    [](const testing::TestParamInfo<BadAuctionCase>& info) {
        // Test names may hold only letters, digits and underscores, so "price at the tier's bound"
        // becomes "price_at_the_tier_s_bound". A new case using other punctuation needs it
        // replaced here too.
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ' || c == '\'') c = '_';
        return name;
    });

TEST_F(AuctionCatalogueTest, ResolvesEachSiteByName) {
    const AuctionCatalogue catalogue =
        Read(kGood +
             R"(, {"placeName": "Yard", "tier": "Tier3", "openingPrice": 300, "contents": "MusicianStorage",
                          "site": "Harbor Container Yard"})");
    ASSERT_EQ(catalogue.auctions.size(), 2u);
    // Compares the objects' addresses: the auction must point at the very site created by the
    // fixture.
    EXPECT_EQ(catalogue.auctions[0].auctionPoint.Get(), sites.at("Maple Self Storage").Get());
    EXPECT_EQ(catalogue.auctions[1].auctionPoint.Get(), sites.at("Harbor Container Yard").Get());
    // The entry gives the bare contents name; the loader stores it with the template prefix, ready
    // for the resources to look up.
    EXPECT_EQ(catalogue.auctions[1].auctionItems, "Contents/MusicianStorage");
    EXPECT_EQ(catalogue.auctions[1].auctionTier, Tier::Tier3);
}

TEST_F(AuctionCatalogueTest, WithoutATownEveryAuctionReportsItsSite) {
    // The empty lookup stands for a world without a town. The entry is valid otherwise, so the
    // missing site is its only error.
    const AuctionCatalogue catalogue =
        content::ReadAuctionCatalogue(R"({"auctions": [)" + kGood + "]}", world.engine().resources(), {});
    ASSERT_EQ(catalogue.errors.size(), 1u);
    EXPECT_NE(catalogue.errors[0].find("no auction site \"Maple Self Storage\""), std::string::npos);
    // An auction without its site is dropped, not kept with an empty reference.
    EXPECT_TRUE(catalogue.auctions.empty());
}

TEST_F(AuctionCatalogueTest, UnreadableTextIsReportedByName) {
    // Empty text is not valid JSON, so this gives one error for the whole file instead of one for
    // each entry.
    const AuctionCatalogue catalogue =
        content::ReadAuctionCatalogue("", world.engine().resources(), Lookup(), "auctions/missing.json");
    ASSERT_EQ(catalogue.errors.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the error begins with the file name.
    EXPECT_EQ(catalogue.errors[0].rfind("auctions/missing.json: ", 0), 0u) << catalogue.errors[0];
}

}  // namespace
