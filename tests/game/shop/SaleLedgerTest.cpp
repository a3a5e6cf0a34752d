/*
 * Checks that the record of a purchase and its sales survives a restart while it is open, is
 * dropped once closed, and is refused when its stored text is damaged. A restart is imitated by
 * destroying the ledger object and asking for the instance again, while the preferences in the
 * same world stay as they were.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "game/shop/SaleLedger.h"
#include "game/shop/ShopManager.h"
#include "tests/support/TestWorld.h"

namespace {

// The ledger as a new game finds it: the old one gone with its scene, a new one made on the same store.
class SaleLedgerTest : public ::testing::Test {
protected:
    SaleLedger& NextLaunch() {
        // The destruction has to be immediate, because the next line must build a new ledger
        // instead of finding the old one.
        world.engine().world().DestroyImmediate(SaleLedger::Instance().gameObject());
        return SaleLedger::Instance();
    }

    testing_support::TestWorld world;
};

TEST_F(SaleLedgerTest, AnOpenAccountIsTakenUpOnTheNextLaunchAndASettledOneIsNot) {
    SaleLedger::Instance().RecordPurchase(107);
    SaleLedger::Instance().RecordSale(20);

    SaleLedger& next = NextLaunch();
    EXPECT_TRUE(next.isOpen());
    // 20 received against a cost of 107 gives the loss of 87.
    EXPECT_EQ(next.Summary(), "Sold 1 item for 20 - the unit cost 107: loss 87");
    next.RecordSale(120);
    next.Close();

    SaleLedger& after = NextLaunch();
    EXPECT_FALSE(after.isOpen());
    EXPECT_EQ(after.itemsSold(), 0) << "a settled account is not kept";
    EXPECT_FALSE(world.engine().prefs().HasKey(SaleLedger::kStoreKey));
}

TEST_F(SaleLedgerTest, AnAccountThatCannotBeReadIsReportedAndLeftClosed) {
    // The texts fail in different ways: one is no JSON, one lacks fields, and one has a string
    // where a number belongs.
    for (const char* stored :
         {"not json", R"({"cost": 107})", R"({"cost": "a", "items_sold": 0, "sold_total": 0})"}) {
        SCOPED_TRACE(stored);
        world.engine().prefs().SetString(SaleLedger::kStoreKey, stored);
        // Earlier rounds log the same message, so only a grown line count proves that this round
        // reported too.
        const std::size_t linesBefore = world.logs().Lines().size();
        SaleLedger& next = NextLaunch();
        EXPECT_FALSE(next.isOpen());
        ASSERT_GT(world.logs().Lines().size(), linesBefore);
        EXPECT_NE(world.logs().Lines().back().text.find("could not be read"), std::string::npos);
    }
}

TEST_F(SaleLedgerTest, AnAccountStillOpenShowsThePawnShopsMarkerAgain) {
    SaleLedger::Instance().RecordPurchase(107);
    NextLaunch();
    engine::GameObject& shopObject = world.Create("Pawn Shop");
    auto& shop = shopObject.AddComponent<ShopManager>();
    engine::GameObject& marker = world.Create("Shop Marker", &shopObject.transform());
    // The marker starts hidden, so finding it active later can only come from the shop reading the
    // open account.
    marker.SetActive(false);
    shop.locationPoint = &marker.transform();
    world.Step();
    EXPECT_TRUE(marker.activeSelf());
}

}  // namespace
