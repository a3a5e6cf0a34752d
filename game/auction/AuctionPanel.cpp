/*
 * Drives one catalogue row, where the stored status decides what is shown and what the button
 * does. Init fills the row from a catalogue entry, and a press does nothing until it has. A press
 * reads the status again: an unsigned auction is paid for and handed to the manager, which opens
 * its site, while any other status signs out. The row keeps its own copy of the auction, so it
 * recognises the auction in progress by status key, not by address.
 */
#include "game/auction/AuctionPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/common/PopupManager.h"
#include "game/common/SoundReference.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/screens/Screen_Brieface.h"

namespace {

const glm::vec4 kFinishedColor{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kCompletedColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const glm::vec4 kUpcomingColor{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

void AuctionPanel::Init(const AuctionDetail& detail) {
    auctionStatus = AuctionManager::Instance().AuctionStatusManager(&detail, AuctionStatus::None);
    if (auctionStatus == AuctionStatus::Completed) {
        // Returns before the entry is copied, so a hidden row keeps whatever auction it held
        // before.
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    auctionDetail = detail;
    if (auctionTitle) auctionTitle->SetText(detail.signInDetails.placeName);
    // Tiers count from 0 in the enum and from 1 on the row: Tier3 is stored as 2 and shown as 3.
    if (auctionLvl) auctionLvl->SetText(std::to_string(static_cast<int>(detail.auctionTier) + 1));
    if (openingPrice) {
        openingPrice->SetText("Opening Price: <b>" + std::to_string(detail.signInDetails.openingPrice) +
                              "$</b>");
    }
    priceSignIn = detail.signInDetails.openingPrice;
    // The button shows what a press does: sign in, or sign out of a signed-in auction (also one stored signed
    // in a previous run).
    UpdateState();
}

void AuctionPanel::UpdateState() {
    // Read from the store again, since the manager may have changed the status after Init. A row
    // without an auction reads None and keeps its look.
    auctionStatus = AuctionManager::Instance().AuctionStatusManager(auctionDetail, AuctionStatus::None);
    switch (auctionStatus) {
        case AuctionStatus::Signed:
            SetButtonLabel(kSignOut);
            break;
        case AuctionStatus::Finished:
            ShowStatusLabel("FINISHED", kFinishedColor, true);
            break;
        case AuctionStatus::Completed:
            ShowStatusLabel("Completed", kCompletedColor, true);
            break;
        case AuctionStatus::Upcoming:
            ShowStatusLabel("UPCOMING", kUpcomingColor, false);
            break;
        case AuctionStatus::Unsigned:
            SetButtonLabel(kSignIn);
            break;
        case AuctionStatus::None:
            break;
    }
}

void AuctionPanel::SelectAuction() {
    AuctionManager& manager = AuctionManager::Instance();
    auctionStatus = manager.AuctionStatusManager(auctionDetail, AuctionStatus::None);
    if (!auctionDetail) return;
    if (auctionStatus == AuctionStatus::Unsigned) {
        // Holding exactly the fee is enough: with a fee of 120, 120 coins sign in and 119 open the
        // cash screen.
        if (VelmoraSDKSlim::StorageManager::Instance().CoinsAmount() < priceSignIn) {
            const engine::Ref<Screen_Brieface>& cashScreen = PopupManager::Instance().cashScreen;
            if (cashScreen) cashScreen->gameObject().SetActive(true);
            return;
        }
        SignInPriceDeduct();
        manager.InitAuction(*auctionDetail);
        return;
    }
    SignOut();
}

void AuctionPanel::SignInPriceDeduct() {
    if (!VelmoraSDKSlim::StorageManager::Instance().SpendCoins(priceSignIn)) return;
    SoundReference::Instance().MoneyDeduct();
    SetButtonLabel(kSignOut);
}

void AuctionPanel::SignOut() {
    AuctionManager& manager = AuctionManager::Instance();
    // Only the auction in progress has a site to close; a row still signed in from an earlier run has none.
    const bool isInProgress =
        manager.currAuctionDetail &&
        AuctionManager::StatusKey(*manager.currAuctionDetail) == AuctionManager::StatusKey(*auctionDetail);
    if (isInProgress && manager.currAuctionDetail->auctionPoint) {
        // Zero delay closes the site on the next frame, so the auction is still the current one
        // when this call returns.
        manager.currAuctionDetail->auctionPoint->StartClosing(false, 0.0f);
    }
    // Written now because UpdateState reads the store and must find Unsigned before the closing
    // has run. For a row left signed in by an earlier run, this is the only write.
    manager.AuctionStatusManager(auctionDetail, AuctionStatus::Unsigned);
    auctionStatus = AuctionStatus::Unsigned;
    UpdateState();
}

void AuctionPanel::SetButtonLabel(const char* label) {
    if (!button) return;
    button->gameObject().SetActive(true);
    // A button without children is still shown, only without a label.
    if (button->childCount() == 0) return;
    if (auto* text = button->GetChild(0)->gameObject().GetComponent<engine::ui::Text>()) text->SetText(label);
}

void AuctionPanel::ShowStatusLabel(const char* text, const glm::vec4& color, bool show) {
    if (button) button->gameObject().SetActive(false);
    if (!auctionStatusText) return;
    // With show false the label's visibility is left as it was; the text and colour are set
    // regardless.
    if (show) auctionStatusText->gameObject().SetActive(true);
    auctionStatusText->SetText(text);
    auctionStatusText->SetColor(color);
}
