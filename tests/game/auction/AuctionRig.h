#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/auction/AuctionCameraControl.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPanel.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"
#include "game/auction/NPC.h"
#include "game/common/PopupManager.h"
#include "game/shop/ShopManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ForcedAd.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/screens/Screen_Brieface.h"
#include "tests/support/TestWorld.h"

namespace auction_test {

// An ads manager whose interstitial availability the test sets.
class FakeAds : public VelmoraSDKSlim::AdsManager {
public:
    bool interstitialLoaded = false;
    bool IsInterstitialLoaded() const override { return interstitialLoaded; }
};

// Records the ad breaks asked for, at the engine time of each request.
class RecordingForcedAd : public ForcedAd {
public:
    std::vector<double> requests;
    void ShowAdBreak(AdReadyToShow adReadyToShow) override;
};

// A scene with the auction managers, the popup references, the auction screens (plain objects, texts and a
// slider), a two-row catalogue and one auction site with three computer bidders.
struct AuctionRig {
    static constexpr double kFrame = 0.05;

    AuctionRig();

    testing_support::TestWorld world{{.frameSeconds = kFrame}};
    VelmoraSDKSlim::StorageManager* storage = nullptr;
    FakeAds* ads = nullptr;
    RecordingForcedAd* forcedAd = nullptr;
    AuctionManager* manager = nullptr;
    PopupManager* popups = nullptr;
    AuctionUi* ui = nullptr;
    AuctionScreen* catalogue = nullptr;
    std::vector<AuctionPanel*> rows;
    AuctionPoint* site = nullptr;
    std::vector<NPC*> bidders;
    NPC* playerFigure = nullptr;
    AuctionCameraControl* camera = nullptr;
    engine::CapsuleCollider* arrival = nullptr;
    engine::GameObject* tabButton = nullptr;
    engine::GameObject* cashPopup = nullptr;
    engine::GameObject* shopMarker = nullptr;
    engine::GameObject* siteMarker = nullptr;
    engine::GameObject* playerControls = nullptr;

    void SetCoins(int coins) { storage->SetCoinsAmount(coins); }
    int Coins() const { return storage->CoinsAmount(); }
    std::string StoredStatus(int order, const char* tier) const;
    std::string ButtonLabel(const AuctionPanel& row) const;

    // Opens the catalogue, signs in to row `row` and arrives at the site.
    void SignInAndArrive(int row);
    // Presses the start screen's button.
    void Start() { ui->AuctionStart(); }
    // Steps until `done` holds or `seconds` have passed; answers the time it took.
    template <class Done>
    double StepUntil(Done done, double seconds) {
        const double began = world.engine().time().time();
        for (double t = 0.0; t < seconds && !done(); t += kFrame)
            world.Step();
        return world.engine().time().time() - began;
    }
    // Lets the computer bidders run until they stop bidding.
    double StepUntilComputersStop(double limit = 200.0) {
        return StepUntil([&] { return !site->IsInvoking(&AuctionPoint::OnAuctionNPC); }, limit);
    }
    bool ResultShown() const { return !site->NPC_Holder->activeSelf(); }
};

}  // namespace auction_test
