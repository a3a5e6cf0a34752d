#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "content/GameContent.h"
#include "content/interface/HudClockAndTab.h"
#include "content/player/PlayerRig.h"
#include "content/world/FigurePoser.h"
#include "engine/input/Key.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/player/FirstPersonController.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPanel.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"
#include "game/auction/NPC.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuidePanel.h"
#include "game/guide/tasks/PolledTaskSteps.h"
#include "game/guide/tasks/TaskUI.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/shop/ItemCell.h"
#include "game/shop/ItemCellDetail.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/StorageRoom.h"
#include "game/storage/interaction/GameInteractions.h"
#include "game/storage/interaction/ItemInteractionUI.h"
#include "game/storage/interaction/Trigger.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdScreen.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ForcedAd.h"
#include "sdk/ads/overlays/AdsInterstitialPreview.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/content/gl/GameWithAds.h"
#include "tests/content/gl/OpenGlScreenTest.h"
#include "tests/support/TestWorld.h"

namespace {

// The number at the start of a label such as "182" or "$50".
std::optional<int> NumberIn(const engine::ui::Text* text) {
    if (text == nullptr) return std::nullopt;
    const std::string& shown = text->text();
    const auto digit = std::find_if(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digit == shown.end()) return std::nullopt;
    return std::stoi(std::string(digit, shown.end()));
}

bool Showing(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// The whole game scene in a 1280x720 window through the OpenGL renderer, played to given moments with the
// mouse, the keyboard and the player's body moved straight to where the player would walk.
class GamePlayGlTest : public OpenGlScreenTest {
protected:
    GamePlayGlTest() : OpenGlScreenTest({.frameSeconds = 1.0 / 30.0, .isDebugBuild = false}) {}

    void SetUp() override {
        OpenWindow("play");
        if (HasFatalFailure()) return;
        engine::Engine& running = world.engine();
        content::RegisterGameContent(running);
        running.scenes().LoadScene(content::kGameSceneIndex);
        world.Step(5);
    }

    engine::Transform* Find(const std::string& name) { return world.FindInActiveScene(name); }

    void Click(const engine::Transform* element) {
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(element->gameObject().activeInHierarchy()) << element->gameObject().name();
        world.ClickAt(static_cast<const engine::ui::RectTransform*>(element)->ScreenRect().center());
    }

    void Click(const std::string& name) {
        SCOPED_TRACE(name);
        Click(Find(name));
    }

    glm::vec2 ScreenCentre() const { return glm::vec2(window->drawableSize()) * 0.5f; }

    engine::FirstPersonController* Walker() {
        for (auto* walker : world.engine().scenes().FindObjectsOfType<engine::FirstPersonController>(true)) {
            if (walker->gameObject().name() == content::kPlayerBodyName) return walker;
        }
        return nullptr;
    }

    // Stands the player at `at`, turned to `yaw` and looking `pitch` degrees up.
    void StandAt(const glm::vec3& at, float yaw, float pitch) {
        ASSERT_NE(Walker(), nullptr);
        engine::FirstPersonController& walker = *Walker();
        walker.transform().SetPosition(at);
        walker.transform().SetEulerAngles({0.0f, yaw, 0.0f});
        walker.look().SetPitch(pitch);
        if (engine::Transform* pivot = walker.cameraPivot()) walker.look().ApplyPitch(*pivot);
    }

    // Stands the player at `at` with the eyes on `target`.
    void LookAt(const glm::vec3& at, const glm::vec3& target) {
        const glm::vec3 eye = at + glm::vec3(0.0f, 1.62f, 0.0f);
        const glm::vec3 to = target - eye;
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        const float pitch = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
        StandAt(at, yaw, pitch);
    }

    // The welcome screen's tap, and the town as the player first sees it.
    void StartPlaying() {
        Click("Tap To Start");
        world.StepSeconds(1.0);
    }

    AuctionScreen& OpenCatalogue() {
        Click(content::kTabButtonName);
        world.Step(3);
        auto* catalogue = PopupManager::Instance().auctionScreen.Get();
        EXPECT_NE(catalogue, nullptr);
        return *catalogue;
    }

    // The cheapest auction of the catalogue, signed in from its row.
    AuctionDetail SignInToTheCheapestAuction() {
        AuctionScreen& catalogue = OpenCatalogue();
        AuctionPanel* cheapest = nullptr;
        for (const engine::Ref<AuctionPanel>& row : catalogue.auctionPanels) {
            if (!row || !Showing(&row->gameObject()) || !row->auctionDetail) continue;
            if (cheapest == nullptr || row->priceSignIn < cheapest->priceSignIn) cheapest = row.Get();
        }
        if (cheapest == nullptr) {
            ADD_FAILURE() << "no catalogue row";
            return {};
        }
        Click(cheapest->button.Get());
        world.Step(2);
        return *cheapest->auctionDetail;
    }

    // Walks in: the player's body put in the arrival volume of the site, then the start screen's button.
    void ArriveAndStart(const AuctionDetail& auction) {
        ASSERT_TRUE(auction.auctionPoint);
        const AuctionPoint& site = *auction.auctionPoint;
        ASSERT_TRUE(site.triggerObj);
        StandAt(site.triggerObj->transform().position(), 0.0f, 0.0f);
        world.Step(5);
        AuctionUi& screens = *PopupManager::Instance().auctionUi;
        ASSERT_TRUE(Showing(screens.startScreen.Get())) << "the start screen shows at arrival";
        world.StepSeconds(0.5);
        Click("Start");
        world.Step(2);
        ASSERT_TRUE(Showing(screens.auctionScreen.Get()));
    }

    // Raises by 50 with the selector and, each time a computer bidder leads, bids until the price passes
    // where the computer bidders stop, then waits for the countdown: the player's bid is the last one.
    void OutbidTheComputers(const AuctionDetail& auction) {
        AuctionPoint& site = *auction.auctionPoint;
        Click("Raise +50");
        for (int bids = 0; bids < 4 && site.currentAuctionPrice < site.auctionEndPrice; ++bids) {
            for (double waited = 0.0; site.PlayerLeads() && waited < 4.0; waited += 0.1)
                world.StepSeconds(0.1);
            Click("Bid");
            world.Step(2);
        }
        ASSERT_GE(site.currentAuctionPrice, site.auctionEndPrice);
        ASSERT_EQ(site.currBidder.Get(), site.player.Get());
        // The countdown after the player's bid, and a moment for the win camera to settle.
        world.StepSeconds(AuctionPoint::kPlayerBidCountdown + 0.6);
    }

    // On the floor 2.4 m short of `item`, coming from `from`.
    static glm::vec3 CloseTo(const glm::vec3& from, const glm::vec3& item) {
        glm::vec3 way = item - from;
        way.y = 0.0f;
        const glm::vec3 at = item - glm::normalize(way) * 2.4f;
        return {at.x, from.y, at.z};
    }

    // The items lying in the won unit (which has handed them over to the player).
    static std::vector<Collectable*> ItemsOf(const AuctionDetail& auction) {
        std::vector<Collectable*> items;
        StorageRoom* room = auction.auctionPoint ? auction.auctionPoint->storageRoom.Get() : nullptr;
        if (room == nullptr) return items;
        for (Collectable* item : room->gameObject().GetComponentsInChildren<Collectable>()) {
            items.push_back(item);
        }
        return items;
    }

    // Each item picked up with a tap at the unit, carried to the side of the parked pickup's bed and dropped
    // there with another tap.
    void LoadIntoTheBed(const IdleVehicle& parked, const glm::vec3& unitFront,
                        const std::vector<Collectable*>& loaded) {
        const glm::vec3 bed = parked.truckPoint->position();
        const glm::vec3 besideTheBed = BesideTheBed(parked);
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            Collectable* carried = loaded[i];
            // Along the bed, front to back, so the items do not land on one another.
            const glm::vec3 along = parked.transform().forward() * (0.6f - 0.6f * static_cast<float>(i));
            SCOPED_TRACE(carried->itemDetails.itemName);
            const glm::vec3 at = carried->transform().position();
            LookAt(CloseTo(unitFront, at), at);
            world.Step(3);
            world.ClickAt(ScreenCentre());
            ASSERT_FALSE(PlayerManager::Instance().IsHandEmpty()) << "the tap picked the item up";
            const glm::vec3 standAt = besideTheBed + along;
            LookAt({standAt.x, 0.0f, standAt.z}, bed + along + glm::vec3(0.0f, 1.2f, 0.0f));
            // A walk carries the item along at the hold point; the body skipped the walk, so the item does
            // too.
            ASSERT_TRUE(carried->rb);
            carried->rb->MovePosition(PlayerManager::Instance().jointPoint->transform().position());
            carried->rb->SetVelocity(glm::vec3(0.0f));
            world.StepSeconds(0.4);
            world.ClickAt(ScreenCentre());
            ASSERT_TRUE(PlayerManager::Instance().IsHandEmpty()) << "the tap dropped the item";
            world.StepSeconds(0.6);
        }
    }

    // Steps frames until `done` holds, for at most `seconds` of game time; whether it held.
    template <class Done>
    bool WaitFor(Done done, double seconds) {
        for (double waited = 0.0; waited < seconds; waited += world.FrameSeconds()) {
            if (done()) return true;
            world.Step();
        }
        return done();
    }

    static glm::vec3 BesideTheBed(const IdleVehicle& parked) {
        return parked.truckPoint->position() + parked.transform().right() * 1.5f;
    }

    // A release build's screens: no developer overlays.
};

TEST_F(GamePlayGlTest, TheTownAtStreetLevelAndTheCatalogue) {
    StartPlaying();
    const engine::Transform* welcome = Find("Tap To Start");
    EXPECT_FALSE(welcome != nullptr && Showing(&welcome->gameObject())) << "the welcome screen is gone";
    EXPECT_TRUE(Showing(PopupManager::Instance().tabButton.Get())) << "the HUD shows";
    EXPECT_TRUE(Screenshot("town-street.png"));

    AuctionScreen& catalogue = OpenCatalogue();
    EXPECT_TRUE(Showing(&catalogue.gameObject()));
    const std::vector<AuctionDetail>& auctions = AuctionManager::Instance().auctionDetail;
    ASSERT_FALSE(auctions.empty());
    ASSERT_GE(catalogue.auctionPanels.size(), auctions.size());
    for (std::size_t i = 0; i < auctions.size(); ++i) {
        const AuctionPanel& row = *catalogue.auctionPanels[i];
        EXPECT_TRUE(Showing(&row.gameObject())) << i;
        EXPECT_EQ(row.auctionTitle->text(), auctions[i].signInDetails.placeName);
    }
    EXPECT_TRUE(Screenshot("catalogue.png"));
}

TEST_F(GamePlayGlTest, BiddingAgainstTheComputersAndTheWin) {
    StartPlaying();
    const int coins = VelmoraSDKSlim::StorageManager::Instance().CoinsAmount();
    const AuctionDetail auction = SignInToTheCheapestAuction();
    const int opening = auction.signInDetails.openingPrice;
    ASSERT_EQ(VelmoraSDKSlim::StorageManager::Instance().CoinsAmount(), coins - opening);
    const std::string statusKey = AuctionManager::StatusKey(auction);
    ASSERT_NO_FATAL_FAILURE(ArriveAndStart(auction));
    // The first computer bids come in at once, then every 3 s.
    world.StepSeconds(1.2);
    AuctionUi& screens = *PopupManager::Instance().auctionUi;
    const std::optional<int> price = NumberIn(screens.highestBidTxt.Get());
    ASSERT_TRUE(price);
    EXPECT_GT(*price, opening);
    EXPECT_NE(auction.auctionPoint->currBidder.Get(), auction.auctionPoint->player.Get());
    EXPECT_GT(screens.timerBid->value(), 0.0f);
    EXPECT_LT(screens.timerBid->value(), 1.0f);
    EXPECT_TRUE(Screenshot("auction-bidding.png"));

    ASSERT_NO_FATAL_FAILURE(OutbidTheComputers(auction));
    AuctionPoint& site = *auction.auctionPoint;
    EXPECT_TRUE(AuctionManager::Instance().isAuctionInProgress) << "the closing sequence is still to come";
    EXPECT_TRUE(screens.winStatus);
    EXPECT_FALSE(Showing(screens.auctionScreen.Get()));
    auto* poser = site.player->gameObject().GetComponentInChildren<content::FigurePoser>();
    ASSERT_NE(poser, nullptr);
    EXPECT_EQ(poser->pose(), content::FigurePoser::Pose::Win);
    EXPECT_FALSE(ItemsOf(auction).empty()) << "the unit stands open with its items";
    EXPECT_TRUE(Showing(&ShopManager::Instance().locationPoint->gameObject())) << "the pawn shop's marker";
    EXPECT_TRUE(Screenshot("auction-won.png"));

    world.StepSeconds(AuctionPoint::kResultDelay);
    EXPECT_EQ(world.engine().prefs().GetString(statusKey), "Completed");
    EXPECT_EQ(VelmoraSDKSlim::StorageManager::Instance().CoinsAmount(),
              coins - opening - site.currentAuctionPrice);
}

TEST_F(GamePlayGlTest, FromTheWonUnitToThePawnShop) {
    StartPlaying();
    const AuctionDetail auction = SignInToTheCheapestAuction();
    ASSERT_NO_FATAL_FAILURE(ArriveAndStart(auction));
    ASSERT_NO_FATAL_FAILURE(OutbidTheComputers(auction));
    world.StepSeconds(AuctionPoint::kResultDelay);
    ASSERT_FALSE(AuctionManager::Instance().isAuctionInProgress);
    std::vector<Collectable*> items = ItemsOf(auction);
    ASSERT_GE(items.size(), 3u);

    // On foot at the open unit, holding the mouse still on an item until the scan completes.
    Collectable& looked = *items.front();
    const glm::vec3 item = looked.transform().position();
    const glm::vec3 unitFront = auction.auctionPoint->triggerObj->transform().position();
    LookAt(CloseTo(unitFront, item), item);
    world.Step(3);
    ItemInteractionUI& panel = *PopupManager::Instance().interactions->itemInteractionUI;
    ASSERT_TRUE(panel.isPointOverItem) << "the look ray is on the item";
    engine::Input& input = world.engine().input();
    input.ReportMouseMove(ScreenCentre());
    input.ReportMouseButton(0, true);
    world.StepSeconds(panel.holdTime + 0.3);
    EXPECT_TRUE(panel.scanCompleted);
    EXPECT_TRUE(Showing(panel.detailsHolder.Get()));
    EXPECT_EQ(panel.itemName->text(), looked.itemDetails.itemName);
    EXPECT_EQ(NumberIn(panel.itemPrice.Get()), looked.itemDetails.itemPrice);
    EXPECT_TRUE(Screenshot("item-scan.png"));
    input.ReportMouseButton(0, false);
    world.Step(2);

    // Three items into the parked pickup's load bed.
    IdleVehicle& parked = *world.engine().scenes().FindObjectOfType<IdleVehicle>();
    const glm::vec3 besideTheBed = BesideTheBed(parked);
    std::vector<Collectable*> loaded(items.begin(), items.begin() + 3);
    ASSERT_NO_FATAL_FAILURE(LoadIntoTheBed(parked, unitFront, loaded));

    // In at the driver's door with the enter button, the load gathered from the bed.
    LookAt({besideTheBed.x, 0.0f, besideTheBed.z},
           parked.transform().position() + parked.transform().forward());
    world.Step(3);
    Click("EnterCar");
    world.StepSeconds(1.0);
    engine::VehicleController* driven = VehicleManager::Instance().vehicleRegistry().playerVehicle();
    ASSERT_NE(driven, nullptr);
    ASSERT_EQ(DataManager::Instance().collectables->size(), loaded.size());
    for (Collectable* item : loaded) {
        // Between the bed's walls, above its floor and behind the cab.
        const glm::vec3 local = driven->transform().InverseTransformPoint(item->transform().position());
        EXPECT_LT(std::abs(local.x), 0.85f) << item->itemDetails.itemName;
        EXPECT_GT(local.y, 0.5f) << item->itemDetails.itemName;
        EXPECT_LT(local.y, 1.6f) << item->itemDetails.itemName;
        EXPECT_LT(local.z, -0.2f) << item->itemDetails.itemName;
        EXPECT_GT(local.z, -2.4f) << item->itemDetails.itemName;
    }
    EXPECT_TRUE(Screenshot("truck-loaded.png"));

    // Out again, and on foot into the pawn shop: its screen lists the load.
    input.ReportKey(engine::Key::E, true);
    world.Step();
    input.ReportKey(engine::Key::E, false);
    world.Step();
    ASSERT_EQ(VehicleManager::Instance().vehicleRegistry().playerVehicle(), nullptr);
    const Trigger* shopVolume = ShopManager::Instance().gameObject().GetComponentInChildren<Trigger>();
    ASSERT_NE(shopVolume, nullptr);
    StandAt(shopVolume->transform().position(), 90.0f, 0.0f);
    world.StepSeconds(1.5);
    ShopScreen& shop = *PopupManager::Instance().shopScreen;
    ASSERT_TRUE(Showing(&shop.gameObject()));
    std::size_t listed = 0;
    for (const engine::Ref<ItemCell>& cell : shop.itemCell) {
        if (!cell || !Showing(&cell->gameObject())) continue;
        ++listed;
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), cell->collectable.Get()), loaded.end());
        ASSERT_TRUE(cell->icon);
        EXPECT_NE(cell->icon->texture(), nullptr) << "a rendered icon";
    }
    EXPECT_EQ(listed, loaded.size());
    ASSERT_TRUE(shop.cellDetail && Showing(&shop.cellDetail->gameObject()));
    EXPECT_EQ(shop.cellDetail->title->text(), loaded.front()->itemDetails.itemName);
    // One item sold: the summary sets the sale against what the unit cost.
    Click("SellButton");
    world.Step(2);
    ASSERT_TRUE(shop.summaryTxt && Showing(&shop.summaryTxt->gameObject()));
    EXPECT_EQ(shop.summaryTxt->text().rfind("Sold 1 item for ", 0), 0u) << shop.summaryTxt->text();
    EXPECT_TRUE(Screenshot("shop-screen.png"));
}

// A new player's tutorial: its first panel over the town, the task list and the tip line once signed in,
// and the loading count at the won unit.
TEST_F(GamePlayGlTest, TheTutorialLeadsANewPlayerFromTheFirstPanelToLoadingThePickup) {
    StartPlaying();
    GuidePanel& panel = *PopupManager::Instance().interactions->guidePanel;
    world.StepSeconds(3.0);
    ASSERT_TRUE(panel.IsReadyToContinue()) << "the welcome statement is typed out";
    EXPECT_EQ(panel.txtGameguideTitle->text(), "Welcome to Lockup");
    EXPECT_TRUE(Screenshot("guide-panel.png"));
    Click(&panel.btn->transform());
    world.StepSeconds(3.0);
    ASSERT_TRUE(panel.IsReadyToContinue());
    Click(&panel.btn->transform());
    world.Step(2);
    EXPECT_FALSE(Showing(&panel.gameObject()));

    const AuctionDetail auction = SignInToTheCheapestAuction();
    // The catalogue closes with the sign-in; the list opens a second later at the latest.
    world.StepSeconds(7.0);
    TaskUI& list = *PopupManager::Instance().taskUI;
    ASSERT_TRUE(Showing(&list.task[0]->gameObject()));
    EXPECT_EQ(list.task[0]->text(), "Walk to the auction site");
    EXPECT_TRUE(Showing(&list.task[1]->gameObject()));
    EXPECT_TRUE(Screenshot("guide-task-list.png"));

    ASSERT_NO_FATAL_FAILURE(ArriveAndStart(auction));
    ASSERT_NO_FATAL_FAILURE(OutbidTheComputers(auction));
    world.StepSeconds(AuctionPoint::kResultDelay + 1.0);
    EXPECT_EQ(world.engine().prefs().GetInt(GameGuide::kGuideLevelKey), 1) << "the first auction is done";

    // The next level: fetch the pickup (here: get in where it stands, and out again on the street in front
    // of the won unit) and load it.
    world.StepSeconds(3.0);
    ASSERT_TRUE(panel.IsReadyToContinue());
    Click(&panel.btn->transform());
    IdleVehicle* parked = world.engine().scenes().FindObjectOfType<IdleVehicle>();
    ASSERT_NE(parked, nullptr);
    const glm::vec3 besideTheBed = BesideTheBed(*parked);
    LookAt({besideTheBed.x, 0.0f, besideTheBed.z},
           parked->transform().position() + parked->transform().forward());
    world.Step(3);
    Click("EnterCar");
    GameGuide& guide = GameGuide::Instance();
    // The step that waits for the driving controls.
    int entering = 0;
    while (entering < static_cast<int>(guide.guideLevels[1].level.size()) &&
           guide.guideLevels[1].level[entering]->GetComponent<EnterCar>() == nullptr)
        ++entering;
    ASSERT_TRUE(WaitFor([&] { return guide.currentStep > entering; }, 10.0))
        << "the guide saw the player drive";
    engine::VehicleController* driven = VehicleManager::Instance().vehicleRegistry().playerVehicle();
    ASSERT_NE(driven, nullptr);
    const engine::Transform& siteFront = auction.auctionPoint->transform();
    driven->MoveTo({siteFront.position() - siteFront.forward() * 5.5f + glm::vec3(0.0f, 0.8f, 0.0f),
                    glm::quatLookAtLH(siteFront.right(), glm::vec3(0.0f, 1.0f, 0.0f))});
    world.StepSeconds(1.0);
    engine::Input& input = world.engine().input();
    input.ReportKey(engine::Key::E, true);
    world.Step();
    input.ReportKey(engine::Key::E, false);
    const engine::ui::Text& line = *PopupManager::Instance().interactions->txtTaskList;
    ASSERT_TRUE(WaitFor([&] { return line.text() == "Items Collected: 0 / 3"; }, 20.0))
        << line.text() << " at step " << guide.currentStep
        << (Showing(PopupManager::Instance().vehicleControlUI.Get()) ? ", driving" : ", on foot");

    parked = world.engine().scenes().FindObjectOfType<IdleVehicle>();
    ASSERT_NE(parked, nullptr);
    std::vector<Collectable*> items = ItemsOf(auction);
    ASSERT_GE(items.size(), 2u);
    const glm::vec3 unitFront = auction.auctionPoint->triggerObj->transform().position();
    ASSERT_NO_FATAL_FAILURE(LoadIntoTheBed(*parked, unitFront, {items[0], items[1]}));
    EXPECT_EQ(line.text(), "Items Collected: 2 / 3");
    const glm::vec3 beside = BesideTheBed(*parked) + parked->transform().right() * 2.0f;
    LookAt({beside.x, 0.0f, beside.z}, parked->truckPoint->position());
    world.Step(2);
    EXPECT_TRUE(Screenshot("guide-progress.png"));
}

// The same game with the ad and consent clients in place, as a player gets it.
class GamePlayWithAdsGlTest : public GamePlayGlTest {
protected:
    void SetUp() override {
        OpenWindow("play with ads");
        if (HasFatalFailure()) return;
        client = &testing_support::StartGameWithAds(world, {{"close_button_delay_seconds", 2.0}});
    }

    void TearDown() override {
        GamePlayGlTest::TearDown();
        testing_support::RemoveAdStandIns(world);
    }

    std::optional<platform::ads::AdFormat> AdShowing() const {
        const auto shown = client->FullScreenShowing();
        return shown ? std::optional(shown->format) : std::nullopt;
    }
    void CloseTheAd() {
        ASSERT_TRUE(WaitFor(
            [&] {
                return Find(platform::ads::AdScreen::kCloseButtonName) != nullptr &&
                       Showing(&Find(platform::ads::AdScreen::kCloseButtonName)->gameObject());
            },
            6.0));
        Click(platform::ads::AdScreen::kCloseButtonName);
        world.StepSeconds(0.5);
        ASSERT_FALSE(AdShowing());
    }

    platform::ads::AdClient* client = nullptr;
};

// The interstitial the auction manager asks for after a win comes after the countdown preview; the ad break
// announces its interstitial; and coming back to the window shows an app-open ad.
TEST_F(GamePlayWithAdsGlTest, ThePreviewBeforeTheWinsInterstitialTheAdBreakAndTheAppOpenAd) {
    StartPlaying();
    ASSERT_TRUE(WaitFor([] { return VelmoraSDKSlim::AdsManager::Instance().IsInterstitialLoaded(); }, 15.0));
    auto* preview = world.engine().scenes().FindObjectOfType<VelmoraSDKSlim::AdsInterstitialPreview>();
    ASSERT_NE(preview, nullptr);
    // The call a won auction makes.
    AuctionManager::Instance().ShowInterstitialAd();
    world.StepSeconds(0.2);
    ASSERT_TRUE(preview->IsShowing());
    EXPECT_FALSE(AdShowing()) << "the countdown comes first";
    EXPECT_TRUE(Screenshot("ad-preview.png"));
    ASSERT_TRUE(WaitFor([&] { return AdShowing().has_value(); }, 2.5));
    EXPECT_EQ(AdShowing(), platform::ads::AdFormat::Interstitial);
    ASSERT_NO_FATAL_FAILURE(CloseTheAd());

    // The auction manager's 90-second break, asked for by its timer's own call.
    ASSERT_TRUE(WaitFor([] { return VelmoraSDKSlim::AdsManager::Instance().IsInterstitialLoaded(); }, 10.0));
    AuctionManager::Instance().ShowInterstitialCounterAd();
    world.StepSeconds(0.5);
    ASSERT_TRUE(Showing(&Find("AdBreak")->gameObject()));
    EXPECT_TRUE(Screenshot("ad-break.png"));
    ASSERT_TRUE(WaitFor([&] { return AdShowing().has_value(); }, 5.0)) << "the break's interstitial follows";
    ASSERT_NO_FATAL_FAILURE(CloseTheAd());

    // Another window takes the focus and gives it back.
    world.StepSeconds(2.0);
    world.engine().SetFocused(false);
    world.StepSeconds(1.0);
    world.engine().SetFocused(true);
    world.StepSeconds(0.5);
    ASSERT_EQ(AdShowing(), platform::ads::AdFormat::AppOpen);
    EXPECT_TRUE(Screenshot("ad-app-open.png"));
    ASSERT_NO_FATAL_FAILURE(CloseTheAd());
}

}  // namespace
