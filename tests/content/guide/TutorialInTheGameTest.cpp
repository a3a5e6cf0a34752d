#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "content/GameContent.h"
#include "content/player/PlayerRig.h"
#include "engine/core/Scene.h"
#include "engine/input/Key.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/player/FirstPersonController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleController.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/common/PlayerManager.h"
#include "game/common/PopupManager.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuidePanel.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/shop/SaleLedger.h"
#include "game/storage/Collectable.h"
#include "game/storage/StorageRoom.h"
#include "game/storage/interaction/GameInteractions.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

namespace {

// The whole game scene, headless, with its tutorial, past the welcome screen.
class TutorialInTheGameTest : public testing::Test {
protected:
    TutorialInTheGameTest() {
        content::RegisterGameContent(world.engine());
        world.engine().scenes().LoadScene(content::kGameSceneIndex);
        world.Step(3);
    }

    void TapToStart() {
        engine::Transform* start = world.FindInActiveScene("Tap To Start");
        ASSERT_NE(start, nullptr);
        world.ClickAt(static_cast<engine::ui::RectTransform*>(start)->ScreenRect().center());
        world.StepSeconds(1.0);
    }

    const engine::ui::Text& Tip() const { return *PopupManager::Instance().interactions->txtGameguide; }
    bool TipShown() const { return Tip().transform().parent()->gameObject().activeInHierarchy(); }

    // Continues each tutorial panel once it is typed out, for `seconds`; whether the tip ever read `words`.
    bool TipReadWhile(double seconds, const std::string& words) {
        GuidePanel& panel = *PopupManager::Instance().interactions->guidePanel;
        bool read = false;
        for (double waited = 0.0; waited < seconds; waited += world.FrameSeconds()) {
            if (panel.gameObject().activeInHierarchy() && panel.IsReadyToContinue()) panel.Continue();
            world.Step();
            read = read || (TipShown() && Tip().text().find(words) != std::string::npos);
        }
        return read;
    }

    void StepUntil(double seconds, const std::function<bool()>& done) {
        for (double waited = 0.0; waited < seconds && !done(); waited += world.FrameSeconds())
            world.Step();
    }

    // Signs in to the cheapest auction, walks into its site and outbids the computers with the screens'
    // buttons; the site, once the win has closed.
    AuctionPoint* WinTheCheapestAuction() {
        AuctionManager& auctions = AuctionManager::Instance();
        const AuctionDetail* cheapest = nullptr;
        for (const AuctionDetail& auction : auctions.auctionDetail) {
            if (cheapest == nullptr ||
                auction.signInDetails.openingPrice < cheapest->signInDetails.openingPrice)
                cheapest = &auction;
        }
        if (cheapest == nullptr || !cheapest->auctionPoint) return nullptr;
        auctions.InitAuction(*cheapest);
        AuctionPoint& site = *cheapest->auctionPoint;
        world.Step(2);
        Walker().transform().SetPosition(site.triggerObj->transform().position());
        world.StepSeconds(1.0);
        ClickOn("Start");
        world.Step(2);
        ClickOn("Raise +50");
        for (int bids = 0; bids < 6 && site.currentAuctionPrice < site.auctionEndPrice; ++bids) {
            StepUntil(4.0, [&] { return !site.PlayerLeads(); });
            ClickOn("Bid");
            world.Step(2);
        }
        world.StepSeconds(AuctionPoint::kPlayerBidCountdown + AuctionPoint::kResultDelay + 1.0);
        return &site;
    }

    void ClickOn(const std::string& name) {
        engine::Transform* element = world.FindInActiveScene(name);
        ASSERT_NE(element, nullptr) << name;
        world.ClickAt(RectOf(*element).center());
    }

    engine::FirstPersonController& Walker() {
        for (auto* walker : world.engine().scenes().FindObjectsOfType<engine::FirstPersonController>(true)) {
            if (walker->gameObject().name() == content::kPlayerBodyName) return *walker;
        }
        throw std::runtime_error("no walking body");
    }

    // Looks at the parked pickup and presses the enter button, then E at the wheel once `drive` has moved
    // the pickup.
    void GetInAndOut(const std::function<void(engine::VehicleController&)>& drive) {
        IdleVehicle* parked = VehicleManager::Instance().idleVehicle.Get();
        ASSERT_NE(parked, nullptr);
        parked->PreReceiver(parked->gameObject(), true);
        PopupManager::Instance().enterCar->GetComponent<engine::ui::Button>()->Press();
        world.StepSeconds(1.5);
        engine::VehicleController* driven = VehicleManager::Instance().vehicleRegistry().playerVehicle();
        ASSERT_NE(driven, nullptr);
        drive(*driven);
        world.StepSeconds(1.0);
        world.engine().input().ReportKey(engine::Key::E, true);
        world.Step();
        world.engine().input().ReportKey(engine::Key::E, false);
        world.StepSeconds(1.5);
        ASSERT_EQ(VehicleManager::Instance().vehicleRegistry().playerVehicle(), nullptr) << "out again";
    }

    // The way's distance line as the player reads it.
    std::string WayShown() {
        engine::Transform* line = world.FindInActiveScene("Route Distance Text");
        return line != nullptr ? line->gameObject().GetComponent<engine::ui::Text>()->text() : "";
    }

    static engine::ui::Rect RectOf(const engine::Transform& element) {
        return static_cast<const engine::ui::RectTransform&>(element).ScreenRect();
    }

    testing_support::TestWorld world{{.frameSeconds = 1.0 / 30.0}};
};

// Signed in by an earlier run, the player comes back to the tutorial's first level: its tip to sign in would
// only flash up before the sign-in is seen, so it never shows, and the guide goes on to the walk to the site.
TEST_F(TutorialInTheGameTest, AStoredSignInSkipsTheTipToSignIn) {
    AuctionManager& auctions = AuctionManager::Instance();
    ASSERT_FALSE(auctions.auctionDetail.empty());
    VelmoraSDKSlim::StorageManager::Instance().SetCoinsAmount(1000);
    auctions.InitAuction(auctions.auctionDetail.front());
    world.engine().scenes().LoadScene(content::kGameSceneIndex);
    world.Step(3);
    ASSERT_TRUE(AuctionManager::Instance().isAuctionInProgress) << "the sign-in came back";

    ASSERT_NO_FATAL_FAILURE(TapToStart());
    EXPECT_FALSE(TipReadWhile(12.0, "AUCTIONS"));
    const engine::ui::Text& taskLine = *PopupManager::Instance().interactions->txtTaskList;
    EXPECT_EQ(taskLine.text(), "Follow the arrow to the auction site") << "the guide went on to the walk";
}

// The tip, what to do next and the way's distance share the top middle of the screen: each reads whole.
TEST_F(TutorialInTheGameTest, TheTipOrTheNextStepAndTheDistanceStackWithoutCoveringEachOther) {
    ASSERT_NO_FATAL_FAILURE(TapToStart());
    // A won unit waits to be loaded: the next step says so and the way leads to the pickup.
    SaleLedger::Instance().RecordPurchase(90);
    GameInteractions& interactions = *PopupManager::Instance().interactions;
    interactions.ShowGameGuide("Look at an item and tap to pick it up", true);
    world.StepSeconds(1.0);
    const engine::Transform* tip = Tip().transform().parent();
    const engine::Transform* nextStep = world.FindInActiveScene("Next Step");
    const engine::Transform* distance = world.FindInActiveScene("Route Distance");
    ASSERT_NE(nextStep, nullptr);
    ASSERT_NE(distance, nullptr);
    const auto expectStacked = [&](std::initializer_list<const engine::Transform*> shown, const char* when) {
        const std::vector<const engine::Transform*> lines(shown);
        for (const engine::Transform* line : lines)
            ASSERT_TRUE(line->gameObject().activeInHierarchy()) << line->gameObject().name() << " " << when;
        for (std::size_t upper = 0; upper + 1 < lines.size(); ++upper) {
            const engine::ui::Rect above = RectOf(*lines[upper]);
            const engine::ui::Rect below = RectOf(*lines[upper + 1]);
            // Screen rectangles grow upwards: the lower line ends before the upper one begins.
            EXPECT_LT(below.yMax(), above.y) << lines[upper + 1]->gameObject().name() << " under "
                                             << lines[upper]->gameObject().name() << " " << when;
        }
    };
    expectStacked({tip, distance}, "while the tip shows");
    EXPECT_FALSE(nextStep->gameObject().activeInHierarchy()) << "the tip already says what to do";

    interactions.ShowGameGuide("", false);
    world.StepSeconds(1.0);
    expectStacked({nextStep, distance}, "once the tip is gone");
}

// The first sale begins at the won unit's site with the pickup in the car park. Getting out again in the
// car park leaves the tutorial on the drive, its tip still up; getting out on the street in front of the
// unit moves it on to the loading, whose count follows the pickup when the player moves it again.
TEST_F(TutorialInTheGameTest, TheDriveToTheUnitEndsOnlyWhenThePickupStandsInFrontOfIt) {
    VelmoraSDKSlim::StorageManager::Instance().SetCoinsAmount(2000);
    world.engine().prefs().SetInt(GameGuide::kGuideLevelKey, 1);
    world.engine().scenes().LoadScene(content::kGameSceneIndex);
    world.Step(3);
    ASSERT_NO_FATAL_FAILURE(TapToStart());
    EXPECT_TRUE(TipReadWhile(8.0, "get in")) << "the panel was continued and the tip to get in shows";
    AuctionPoint* site = nullptr;
    ASSERT_NO_FATAL_FAILURE(site = WinTheCheapestAuction());
    ASSERT_NE(site, nullptr);
    ASSERT_FALSE(site->storageRoom->gameObject().GetComponentsInChildren<Collectable>().empty())
        << "the won unit stands open with its items";
    const engine::ui::Text& taskLine = *PopupManager::Instance().interactions->txtTaskList;

    ASSERT_NO_FATAL_FAILURE(GetInAndOut([](engine::VehicleController&) {}));
    EXPECT_FALSE(TipReadWhile(4.0, "Look at an item"));
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(Tip().text(), "Drive to the unit and get out there") << "the guide still waits for the drive";
    EXPECT_EQ(taskLine.text().find("Items Collected"), std::string::npos);
    EXPECT_EQ(WayShown().rfind("Your pickup", 0), 0u)
        << "out in the car park, the way leads back to the pickup";

    // Onto the street in front of the site, in its near lane, heading along it.
    const engine::Transform& front = site->transform();
    const glm::vec3 inFront = front.position() - front.forward() * 5.5f + glm::vec3(0.0f, 0.8f, 0.0f);
    const glm::quat along = glm::quatLookAtLH(front.right(), glm::vec3(0.0f, 1.0f, 0.0f));
    ASSERT_NO_FATAL_FAILURE(GetInAndOut([&](engine::VehicleController& pickup) {
        pickup.MoveTo({inFront, along});
    }));
    EXPECT_TRUE(TipReadWhile(2.0, "Look at an item"));
    EXPECT_EQ(WayShown().rfind("Your unit", 0), 0u) << "out by the unit, the way leads on in to the goods";
    PlayerManager::Instance().objectHolder =
        &world.engine().scenes().GetActiveScene()->CreateGameObject("Carried").transform();
    world.StepSeconds(0.5);
    EXPECT_EQ(WayShown().rfind("Your pickup", 0), 0u) << "carrying an item, back to the pickup";
    PlayerManager::Instance().objectHolder.Reset();
    world.StepSeconds(0.5);
    // The count shows once the tip has been read.
    world.StepSeconds(7.0);
    EXPECT_EQ(taskLine.text(), "Items Collected: 0 / 3");

    // Moved along the street a little, the pickup still counts what lands in its bed.
    ASSERT_NO_FATAL_FAILURE(GetInAndOut([&](engine::VehicleController& pickup) {
        pickup.MoveTo({inFront + front.right() * 4.0f, along});
    }));
    IdleVehicle* parked = VehicleManager::Instance().idleVehicle.Get();
    ASSERT_NE(parked, nullptr);
    Collectable* item = site->storageRoom->gameObject().GetComponentsInChildren<Collectable>().front();
    ASSERT_TRUE(item->rb);
    item->rb->MovePosition(parked->truckPoint->position() + glm::vec3(0.0f, 0.4f, 0.0f));
    item->rb->SetVelocity(glm::vec3(0.0f));
    world.StepSeconds(1.0);
    EXPECT_EQ(taskLine.text(), "Items Collected: 1 / 3");
}

}  // namespace
