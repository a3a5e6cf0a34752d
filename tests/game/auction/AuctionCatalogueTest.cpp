/*
 * Checks the auction catalogue: how statuses are stored, what rows show and charge, when ad breaks
 * come and which opening prices are drawn. Most tests build an AuctionRig, put coins and stored
 * statuses in place, and only then activate the catalogue, since activation is what fills the rows
 * from the store. SelectAuction on a row then drives the manager, which changes the coins, the
 * stored status and the site together. The ad tests move engine time forward and compare the
 * moments at which a forced ad was requested.
 */
#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "sdk/ads/appopen/AppOpenAdController.h"
#include "sdk/remote/RemoteSettingsManager.h"
#include "tests/game/auction/AuctionRig.h"

namespace {

using auction_test::AuctionRig;

// Looks up the current engine on each call, so a test must have built its rig first.
engine::PreferenceStore& Prefs() {
    return engine::Engine::Get().prefs();
}

// A broken catalogue entry ahead of Harbor Yard moves it up a place: its stored win must stay with it and
// not pass to whichever auction now holds its old place.
TEST(AuctionStatusTest, AStatusStaysWithItsAuctionWhenTheCatalogueShifts) {
    AuctionRig rig;
    AuctionDetail& harbor = rig.manager->auctionDetail[1];
    // A status other than None is written, under a key made from the auction's place name; None
    // asks for the stored one.
    rig.manager->AuctionStatusManager(&harbor, AuctionStatus::Completed);
    EXPECT_EQ(Prefs().GetString("AuctionStatus/Harbor Yard"), "Completed");

    // The swap exchanges contents, not addresses: `harbor` now refers to Maple Lane, so the checks
    // below index the list again. The orders are set to match the new places.
    std::swap(rig.manager->auctionDetail[0], rig.manager->auctionDetail[1]);
    rig.manager->auctionDetail[0].aucionOrder = 0;
    rig.manager->auctionDetail[1].aucionOrder = 1;
    EXPECT_EQ(rig.manager->AuctionStatusManager(&rig.manager->auctionDetail[0], AuctionStatus::None),
              AuctionStatus::Completed);
    // Maple Lane now stands where Harbor Yard stood and must not inherit its win.
    EXPECT_EQ(rig.manager->AuctionStatusManager(&rig.manager->auctionDetail[1], AuctionStatus::None),
              AuctionStatus::Unsigned);
}

TEST(AuctionStatusTest, StatusesUnderTheOldPositionalKeysAreCarriedOverOnce) {
    AuctionRig rig;  // Maple Lane (Tier1) first, Harbor Yard (Tier3) second
    // An old key joins the auction's place, counted from 0, and its tier: place 1 with Tier3 is
    // Harbor Yard.
    Prefs().SetString("AuctionStatus1Tier3", "Completed");
    Prefs().SetString("AuctionStatus0Tier1", "Signed");
    Prefs().SetString("AuctionStatus/Maple Lane", "Unsigned");  // a newer status wins over the old one
    Prefs().SetString("AuctionStatus5Tier2", "Completed");      // no auction at that place: left alone

    // Harbor Yard's old value moves to its name key. Maple Lane already has a name key, so its old
    // value is dropped, yet the old key is removed all the same.
    rig.manager->CarryOverPositionalStatusKeys();
    EXPECT_EQ(rig.StoredStatus("Harbor Yard"), "Completed");
    EXPECT_EQ(rig.StoredStatus("Maple Lane"), "Unsigned");
    EXPECT_FALSE(Prefs().HasKey("AuctionStatus1Tier3"));
    EXPECT_FALSE(Prefs().HasKey("AuctionStatus0Tier1"));
    EXPECT_TRUE(Prefs().HasKey("AuctionStatus5Tier2"));

    // A later change must survive a second run; with the old key gone there is nothing left to put
    // "Completed" back.
    rig.manager->AuctionStatusManager(&rig.manager->auctionDetail[1], AuctionStatus::Unsigned);
    rig.manager->CarryOverPositionalStatusKeys();
    EXPECT_EQ(rig.StoredStatus("Harbor Yard"), "Unsigned") << "carried over once, never again";
}

// Only the case may differ: the whole text must match, so a prefix, an empty text and a trailing
// space give no status.
TEST(AuctionStatusTest, StoredNamesParseIgnoringCase) {
    struct Case {
        const char* text;
        std::optional<AuctionStatus> status;
    };
    for (const Case& c :
         {Case{"Signed", AuctionStatus::Signed}, Case{"signed", AuctionStatus::Signed},
          Case{"SIGNED", AuctionStatus::Signed}, Case{"cOmPlEtEd", AuctionStatus::Completed},
          Case{"Unsigned", AuctionStatus::Unsigned}, Case{"Upcoming", AuctionStatus::Upcoming},
          Case{"Sign", std::nullopt}, Case{"", std::nullopt}, Case{"Signed ", std::nullopt}}) {
        EXPECT_EQ(ParseAuctionStatus(c.text), c.status) << "'" << c.text << "'";
    }
}

TEST(AuctionStatusTest, ReadsWritesAndIgnoresAMissingAuction) {
    AuctionRig rig;
    AuctionDetail& harbor = rig.manager->auctionDetail[1];
    // The order no longer matches the auction's place in the list, which must not matter to a key
    // built from the name.
    harbor.aucionOrder = 2;
    EXPECT_EQ(rig.manager->AuctionStatusManager(&harbor, AuctionStatus::None), AuctionStatus::Unsigned)
        << "a fresh install reads Unsigned";

    // A write returns None, not the status it stored, so callers have to read to learn the current
    // one.
    EXPECT_EQ(rig.manager->AuctionStatusManager(&harbor, AuctionStatus::Completed), AuctionStatus::None);
    EXPECT_EQ(rig.StoredStatus("Harbor Yard"), "Completed");

    Prefs().SetString("AuctionStatus/Harbor Yard", "signed");
    EXPECT_EQ(rig.manager->AuctionStatusManager(&harbor, AuctionStatus::None), AuctionStatus::Signed);

    // A text that names no status reads as Unsigned and is logged, so a damaged entry leaves the
    // auction open to sign in.
    Prefs().SetString("AuctionStatus/Harbor Yard", "Sold!");
    EXPECT_EQ(rig.manager->AuctionStatusManager(&harbor, AuctionStatus::None), AuctionStatus::Unsigned);
    EXPECT_TRUE(rig.world.logs().Contains("Sold!"));
    EXPECT_EQ(rig.StoredStatus("Harbor Yard"), "Sold!") << "a read never overwrites what is stored";

    // Both ways of passing no auction, a null pointer and an empty optional, give None for reading
    // and writing alike.
    const AuctionDetail* none = nullptr;
    EXPECT_EQ(rig.manager->AuctionStatusManager(none, AuctionStatus::None), AuctionStatus::None);
    EXPECT_EQ(rig.manager->AuctionStatusManager(none, AuctionStatus::Signed), AuctionStatus::None);
    EXPECT_EQ(rig.manager->AuctionStatusManager(std::optional<AuctionDetail>{}, AuctionStatus::Signed),
              AuctionStatus::None);
}

TEST(AuctionCatalogueTest, ShowsEveryRowOnAFreshInstallAndHidesCompletedOnes) {
    AuctionRig rig;
    rig.SetCoins(100);
    // Stored before the catalogue is activated, because the rows take their state from the store
    // at that point.
    Prefs().SetString("AuctionStatus/Harbor Yard", "Completed");
    rig.catalogue->gameObject().SetActive(true);

    AuctionPanel& maple = *rig.rows[0];
    EXPECT_TRUE(maple.gameObject().activeSelf());
    EXPECT_EQ(maple.auctionTitle->text(), "Maple Lane");
    EXPECT_EQ(maple.auctionLvl->text(), "1");
    EXPECT_EQ(maple.openingPrice->text(), "<b>25</b> to sign in");
    EXPECT_EQ(maple.priceSignIn, 25);
    EXPECT_EQ(rig.ButtonLabel(maple), "SIGN IN");
    EXPECT_FALSE(rig.rows[1]->gameObject().activeSelf()) << "a won auction's row stays hidden";
    // Hiding the row does not take the auction out of the list or change its place.
    EXPECT_EQ(rig.manager->auctionDetail[1].aucionOrder, 1);
}

TEST(AuctionCatalogueTest, SignInNeedsCoinsAtLeastTheFee) {
    struct Case {
        int coins;
        bool signsIn;
        int coinsAfter;
    };
    // The fee is 25: exactly 25 coins are enough and leave 0, 24 are refused and stay untouched,
    // and 100 leave 75.
    for (const Case& c : {Case{25, true, 0}, Case{24, false, 24}, Case{100, true, 75}}) {
        AuctionRig rig;
        rig.SetCoins(c.coins);
        rig.catalogue->gameObject().SetActive(true);
        rig.rows[0]->SelectAuction();

        EXPECT_EQ(rig.Coins(), c.coinsAfter) << c.coins << " coins";
        EXPECT_EQ(rig.manager->isAuctionInProgress, c.signsIn);
        // The rig reports a missing key as "<absent>", so a refused sign-in is shown to have
        // written nothing.
        EXPECT_EQ(rig.StoredStatus("Maple Lane"), c.signsIn ? "Signed" : "<absent>");
        EXPECT_EQ(rig.cashPopup->activeSelf(), !c.signsIn) << "the cash popup is offered when short";
        EXPECT_EQ(rig.catalogue->gameObject().activeSelf(), !c.signsIn);
        EXPECT_EQ(rig.tabButton->activeSelf(), !c.signsIn) << "the catalogue cannot reopen mid-auction";
        EXPECT_EQ(rig.site->auctionPoint->gameObject().activeSelf(), c.signsIn);
        EXPECT_EQ(rig.ButtonLabel(*rig.rows[0]), c.signsIn ? "SIGN OUT" : "SIGN IN");
        // The current auction is an optional that may be read only when it holds a value, so these
        // checks are kept to the cases that sign in.
        if (c.signsIn) {
            EXPECT_EQ(rig.manager->currAuctionDetail->signInDetails.placeName, "Maple Lane");
            EXPECT_FALSE(rig.camera->gameObject().activeSelf());
            EXPECT_FALSE(rig.playerFigure->gameObject().activeSelf());
            EXPECT_TRUE(rig.site->NPC_Holder->activeSelf());
        }
    }
}

// Maple Lane's fee is 25 and Harbor Yard's 300: a row out of reach is dimmed and its fee line names the
// missing coins,
// and it lights up once the coins cover it (or once it is signed in).
TEST(AuctionCatalogueTest, RowsTheCoinsDoNotCoverAreDimmedWithTheMissingCoins) {
    AuctionRig rig;
    rig.SetCoins(100);
    rig.catalogue->gameObject().SetActive(true);
    // The dimming and the fee line follow the coins from frame to frame, so a step has to pass
    // before they are read.
    rig.world.Step();
    AuctionPanel& maple = *rig.rows[0];
    AuctionPanel& harbor = *rig.rows[1];
    EXPECT_EQ(maple.dimmer->alpha(), 1.0f);
    EXPECT_EQ(maple.openingPrice->text(), "<b>25</b> to sign in");
    EXPECT_EQ(harbor.dimmer->alpha(), AuctionPanel::kDimmedAlpha);
    // 300 less the 100 coins held.
    EXPECT_EQ(harbor.openingPrice->text(), "<b>300</b>, 200 short");

    rig.SetCoins(300);
    rig.world.Step();
    EXPECT_EQ(harbor.dimmer->alpha(), 1.0f) << "the row follows the coins while the catalogue is open";
    EXPECT_EQ(harbor.openingPrice->text(), "<b>300</b> to sign in");
    harbor.SelectAuction();  // leaves no coins
    rig.world.Step();
    // Signing in closed the catalogue, so it is opened again to bring the rows up to date.
    rig.catalogue->gameObject().SetActive(true);
    rig.world.Step();
    EXPECT_EQ(harbor.dimmer->alpha(), 1.0f) << "a signed-in row is never dimmed: its button signs out";
    EXPECT_EQ(maple.dimmer->alpha(), AuctionPanel::kDimmedAlpha);
    // The 300 coins all went to Harbor Yard's fee, so the whole 25 is missing.
    EXPECT_EQ(maple.openingPrice->text(), "<b>25</b>, 25 short");
}

TEST(AuctionCatalogueTest, SigningOutKeepsTheFeeAndSigningInAgainChargesAgain) {
    AuctionRig rig;
    rig.SetCoins(100);
    rig.catalogue->gameObject().SetActive(true);
    AuctionPanel& maple = *rig.rows[0];
    maple.SelectAuction();
    ASSERT_EQ(rig.Coins(), 75);

    // The same call signs in or out, depending on the row's status.
    maple.SelectAuction();  // sign out
    EXPECT_EQ(rig.StoredStatus("Maple Lane"), "Unsigned");
    EXPECT_EQ(rig.ButtonLabel(maple), "SIGN IN");
    rig.world.Step(2);  // the site closes on the next frame
    EXPECT_FALSE(rig.manager->isAuctionInProgress);
    EXPECT_FALSE(rig.manager->currAuctionDetail.has_value());
    EXPECT_FALSE(rig.site->auctionPoint->gameObject().activeSelf());
    EXPECT_TRUE(rig.tabButton->activeSelf());
    EXPECT_EQ(rig.Coins(), 75) << "the fee is not refunded";

    // A second full fee: 100 went to 75 at the first sign-in and goes to 50 here.
    maple.SelectAuction();
    EXPECT_EQ(rig.Coins(), 50);
    EXPECT_EQ(rig.StoredStatus("Maple Lane"), "Signed");
}

TEST(AuctionCatalogueTest, ARowStillSignedFromAnEarlierRunSignsOutWithoutASite) {
    AuctionRig rig;
    rig.SetCoins(100);
    // Only the stored status says Signed; the manager has no auction in progress and no site is
    // open, as after a restart in the middle of an auction.
    Prefs().SetString("AuctionStatus/Maple Lane", "Signed");
    rig.catalogue->gameObject().SetActive(true);
    AuctionPanel& maple = *rig.rows[0];
    EXPECT_EQ(rig.ButtonLabel(maple), "SIGN OUT");

    maple.SelectAuction();
    rig.world.Step(2);
    EXPECT_EQ(rig.StoredStatus("Maple Lane"), "Unsigned");
    EXPECT_EQ(rig.ButtonLabel(maple), "SIGN IN");
    // Neither charged nor refunded: this run never took a fee.
    EXPECT_EQ(rig.Coins(), 100);
    EXPECT_FALSE(rig.manager->isAuctionInProgress);
    EXPECT_FALSE(rig.site->auctionPoint->gameObject().activeSelf()) << "no site was opened or closed";

    maple.SelectAuction();
    EXPECT_EQ(rig.Coins(), 75) << "the row signs in as usual afterwards";
    EXPECT_TRUE(rig.manager->isAuctionInProgress);
}

TEST(AuctionCatalogueTest, DisplayFormsHideTheButtonAndShowTheirLabel) {
    struct Case {
        const char* stored;
        const char* label;
        glm::vec4 color;
        bool labelShown;
    };
    for (const Case& c : {Case{"Finished", "FINISHED", {1.0f, 0.0f, 0.0f, 1.0f}, true},
                          Case{"Upcoming", "UPCOMING", {0.0f, 1.0f, 0.0f, 1.0f}, false}}) {
        AuctionRig rig;
        // Switched off beforehand to show which form turns the label on: Finished does, while
        // Upcoming sets only its text and color and leaves it off.
        rig.rows[0]->auctionStatusText->gameObject().SetActive(false);
        Prefs().SetString("AuctionStatus/Maple Lane", c.stored);
        rig.catalogue->gameObject().SetActive(true);
        const AuctionPanel& row = *rig.rows[0];
        EXPECT_FALSE(row.button->gameObject().activeSelf()) << c.stored;
        EXPECT_EQ(row.auctionStatusText->text(), c.label);
        EXPECT_EQ(row.auctionStatusText->color(), c.color);
        EXPECT_EQ(row.auctionStatusText->gameObject().activeSelf(), c.labelShown);
    }
}

TEST(AuctionAdPacingTest, AnAdBreakIsAttemptedOncePer90SecondsOfPlay) {
    AuctionRig rig;
    rig.ads->interstitialLoaded = true;
    rig.world.StepSeconds(200.0);
    // Attempts fall at 90 and 180 s; the next, at 270, lies beyond the 200 s played.
    ASSERT_EQ(rig.forcedAd->requests.size(), 2u);
    EXPECT_NEAR(rig.forcedAd->requests[0], 90.0, 2 * AuctionRig::kFrame);
    // The tolerance grows by a frame per break, since each interval can end up to a frame late and
    // the next is counted from there.
    EXPECT_NEAR(rig.forcedAd->requests[1], 180.0, 3 * AuctionRig::kFrame);
}

// A tester shortens the pace through the remote value, as fetched and kept in the store; a value below a
// second keeps the usual 90 s.
TEST(AuctionAdPacingTest, TheRemoteIntervalPacesTheAdBreaks) {
    struct Case {
        int stored;
        std::vector<double> expected;
    };
    // Within 70 s a pace of 20 gives three breaks, while 0 and -5 fall back to 90 s and give none.
    for (const Case& test : {Case{20, {20.0, 40.0, 60.0}}, Case{0, {}}, Case{-5, {}}}) {
        SCOPED_TRACE(test.stored);
        AuctionRig rig;
        engine::PreferenceStore& prefs = rig.world.engine().prefs();
        prefs.SetString("FlushDeviceConfig", "1");  // the values of an earlier launch stay
        // Must be in the store before the settings component is created on the next line.
        prefs.SetInt("AdBreakInterval", test.stored);
        rig.world.Create("Remote Settings").AddComponent<VelmoraSDKSlim::RemoteSettingsManager>();
        rig.ads->interstitialLoaded = true;
        rig.world.StepSeconds(70.0);
        // Stops here on a wrong count, because the loop below indexes the requests by the expected
        // ones.
        ASSERT_EQ(rig.forcedAd->requests.size(), test.expected.size());
        for (std::size_t i = 0; i < test.expected.size(); ++i)
            EXPECT_NEAR(rig.forcedAd->requests[i], test.expected[i], (i + 2) * AuctionRig::kFrame);
    }
}

TEST(AuctionAdPacingTest, AFailedAttemptAndAnInterstitialBothRestartThe90Seconds) {
    AuctionRig rig;
    rig.world.StepSeconds(100.0);  // the attempt at 90 s finds no interstitial
    EXPECT_TRUE(rig.forcedAd->requests.empty());
    // An ad is available from 100 s on. Had the failed attempt left the timer overdue, a break
    // would follow at once.
    rig.ads->interstitialLoaded = true;
    rig.world.StepSeconds(50.0);
    EXPECT_TRUE(rig.forcedAd->requests.empty()) << "the next attempt waits for 180 s";

    rig.manager->ShowInterstitialAd();  // at 150 s, as after an auction
    // The timer holds the engine time of the last restart, not the seconds left, so the next break
    // is due at 150 + 90 = 240 s.
    EXPECT_NEAR(rig.manager->adShowTimer, 150.0, 2 * AuctionRig::kFrame);
    // Up to 235 s, past the 180 s at which the earlier schedule would have asked.
    rig.world.StepSeconds(85.0);
    EXPECT_TRUE(rig.forcedAd->requests.empty());
    rig.world.StepSeconds(10.0);
    ASSERT_EQ(rig.forcedAd->requests.size(), 1u);
    EXPECT_NEAR(rig.forcedAd->requests[0], 240.0, 3 * AuctionRig::kFrame);
}

TEST(AuctionAdPacingTest, TimeUnderAFullScreenAdIsNotPlay) {
    AuctionRig rig;
    rig.ads->interstitialLoaded = true;
    rig.world.StepSeconds(50.0);
    // The flag is static and would outlast this test, so the destructor puts it back when the
    // block ends.
    struct AdOnScreen {
        AdOnScreen() { AppOpenAdController::IsOtherAdsClosed = false; }
        ~AdOnScreen() { AppOpenAdController::IsOtherAdsClosed = true; }
    };
    {
        AdOnScreen ad;  // a rewarded video watched for a minute
        rig.world.StepSeconds(60.0);
    }
    EXPECT_TRUE(rig.forcedAd->requests.empty()) << "nothing while the ad covered the game";
    // The ad ended at 110 s, so this reaches 195 s. The 50 s played before the ad do not count
    // towards the next break, which is due at 110 + 90 = 200 s.
    rig.world.StepSeconds(85.0);
    EXPECT_TRUE(rig.forcedAd->requests.empty()) << "not straight after the ad closed either";
    rig.world.StepSeconds(10.0);
    ASSERT_EQ(rig.forcedAd->requests.size(), 1u);
    EXPECT_NEAR(rig.forcedAd->requests[0], 200.0, 3 * AuctionRig::kFrame) << "90 s of play after the ad";
}

TEST(AuctionAdPacingTest, NoBreakComesWhileTheBiddingIsLive) {
    AuctionRig rig;
    rig.ads->interstitialLoaded = true;
    rig.SetCoins(500);
    // Stops 5 s short of the break, so that it falls due while the bidding runs.
    rig.world.StepSeconds(85.0);
    rig.SignInAndArrive(0);
    rig.Start();
    ASSERT_TRUE(rig.site->IsBidding());
    rig.StepUntil([&] { return !rig.site->IsBidding(); }, 120.0);
    ASSERT_FALSE(rig.site->IsBidding());
    // Without this the test could pass for the wrong reason: bidding that ended before 90 s would
    // see no break either.
    ASSERT_GT(rig.world.engine().time().time(), 95.0) << "the bidding ran past the 90 s mark";
    EXPECT_TRUE(rig.forcedAd->requests.empty()) << "a break would have hidden the live auction";
}

TEST(AuctionDetailTest, OpeningPricesAreDrawnFromTheTierRange) {
    testing_support::TestWorld world;
    struct Case {
        AuctionDetail::AuctionTier tier;
        int lowest;
        int highest;
    };
    for (const Case& c :
         {Case{AuctionDetail::AuctionTier::Tier1, 25, 48}, Case{AuctionDetail::AuctionTier::Tier2, 100, 198},
          Case{AuctionDetail::AuctionTier::Tier3, 300, 498},
          Case{AuctionDetail::AuctionTier::Tier4, 750, 1198}}) {
        AuctionDetail detail;
        detail.auctionTier = c.tier;
        // Starts above every tier's prices, as the highest starts below them, so the first draw
        // replaces both.
        int seenLowest = 1 << 30;
        int seenHighest = 0;
        // Both ends of the range must turn up exactly, which takes many draws. Even if all 449
        // whole numbers from 750 to 1198 were equally likely, 20000 draws would miss a given end
        // with a chance of about e^-45.
        for (int i = 0; i < 20000; ++i) {
            detail.SetOpeningPrice();
            seenLowest = std::min(seenLowest, detail.signInDetails.openingPrice);
            seenHighest = std::max(seenHighest, detail.signInDetails.openingPrice);
        }
        EXPECT_EQ(seenLowest, c.lowest);
        EXPECT_EQ(seenHighest, c.highest);
    }
}

}  // namespace
