#include "game/auction/AuctionManager.h"

#include "engine/loop/Engine.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/AuctionScreen.h"
#include "game/common/PopupManager.h"
#include "game/storage/StorageRoom.h"
#include "game/storage/interaction/GameInteractions.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ForcedAd.h"
#include "sdk/ads/appopen/AppOpenAdController.h"
#include "sdk/remote/RemoteSettingsManager.h"

namespace {

void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetComponentObjectActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

double Now() {
    return engine::Engine::Get().time().time();
}

}  // namespace

std::string AuctionManager::StatusKey(const AuctionDetail& auctionDetail) {
    return "AuctionStatus/" + auctionDetail.signInDetails.placeName;
}

void AuctionManager::CarryOverPositionalStatusKeys() {
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    for (std::size_t position = 0; position < auctionDetail.size(); ++position) {
        const AuctionDetail& detail = auctionDetail[position];
        // Earlier versions keyed a status by the auction's place among the catalogue's readable entries
        // and its tier.
        const std::string oldKey =
            "AuctionStatus" + std::to_string(position) + std::string(engine::EnumName(detail.auctionTier));
        if (!prefs.HasKey(oldKey)) continue;
        const std::string key = StatusKey(detail);
        if (!prefs.HasKey(key)) prefs.SetString(key, prefs.GetString(oldKey));
        prefs.DeleteKey(oldKey);
    }
}

AuctionStatus AuctionManager::AuctionStatusManager(const AuctionDetail* auctionDetail, AuctionStatus status) {
    if (auctionDetail == nullptr) return AuctionStatus::None;
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    const std::string key = StatusKey(*auctionDetail);
    if (status != AuctionStatus::None) {
        prefs.SetString(key, engine::EnumName(status));
        return AuctionStatus::None;
    }
    const std::string stored = prefs.GetString(key, engine::EnumName(AuctionStatus::Unsigned));
    if (const std::optional<AuctionStatus> parsed = ParseAuctionStatus(stored)) return *parsed;
    // A damaged value must not lock the row: it reads as not signed in and stays stored until overwritten.
    engine::Engine::Get().log().Warning("Auction status '" + stored + "' under " + key +
                                        " is not a status; it reads as Unsigned");
    return AuctionStatus::Unsigned;
}

void AuctionManager::InitAuction(const AuctionDetail& detail) {
    PopupManager& popups = PopupManager::Instance();
    SetComponentObjectActive(popups.auctionScreen, false);
    SetObjectActive(popups.tabButton, false);
    SetComponentObjectActive(popups.interactions, true);

    currAuctionDetail = detail;
    isAuctionInProgress = true;
    AuctionStatusManager(&detail, AuctionStatus::Signed);
    if (detail.auctionPoint) {
        detail.auctionPoint->InitAuctionPoint();
    } else {
        engine::Engine::Get().log().Error("Auction '" + detail.signInDetails.placeName +
                                          "' has no auction site");
    }
}

void AuctionManager::ResumeStoredSignIn() {
    if (currAuctionDetail) return;
    for (const AuctionDetail& detail : auctionDetail) {
        if (AuctionStatusManager(&detail, AuctionStatus::None) != AuctionStatus::Signed) continue;
        InitAuction(detail);
        return;
    }
}

void AuctionManager::OnAuctionFinish(bool completedStatus) {
    isAuctionInProgress = false;
    AuctionStatusManager(currAuctionDetail,
                         completedStatus ? AuctionStatus::Completed : AuctionStatus::Unsigned);
    currAuctionDetail.reset();
    SetObjectActive(PopupManager::Instance().tabButton, true);
}

void AuctionManager::ShowInterstitialAd() {
    VelmoraSDKSlim::AdsManager& ads = VelmoraSDKSlim::AdsManager::Instance();
    if (!ads.IsInterstitialLoaded()) return;
    ads.ShowInterstitial();
    adShowTimer = Now();
}

void AuctionManager::ShowInterstitialCounterAd() {
    if (!VelmoraSDKSlim::AdsManager::Instance().IsInterstitialLoaded()) return;
    ForcedAd::Instance().ShowAdBreak();
    adShowTimer = Now();
}

const std::string* AuctionManager::ContentsInProgress() const {
    return currAuctionDetail ? &currAuctionDetail->auctionItems : nullptr;
}

std::optional<UnitAuctions::Unit> AuctionManager::UnitOf(std::string_view auctionName) const {
    for (const AuctionDetail& auction : auctionDetail) {
        if (auction.signInDetails.placeName != auctionName) continue;
        return Unit{auction.auctionPoint ? auction.auctionPoint->storageRoom.Get() : nullptr,
                    auction.auctionItems};
    }
    return std::nullopt;
}

void AuctionManager::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    UnitAuctions::SetCurrent(this);
}

void AuctionManager::OnEnable() {
    currAuctionDetail.reset();
    adShowTimer = Now();
}

double AuctionManager::AdBreakInterval() {
    using VelmoraSDKSlim::RemoteSettingsManager;
    if (RemoteSettingsManager::IsInstanceNull()) return kAdBreakInterval;
    const int seconds = RemoteSettingsManager::Instance().FirebaseRemoteConfig.AdBreakInterval.Value();
    // A zero or negative value would ask for a break every frame; it keeps the usual pace instead.
    return seconds >= 1 ? seconds : kAdBreakInterval;
}

// A sign-in outlives a restart: the site and the way to it come back without a second fee.
void AuctionManager::Start() {
    ResumeStoredSignIn();
}

void AuctionManager::Update() {
    // The wait between breaks is play: time under an interstitial or a rewarded video does not count, so it
    // starts when the ad closes and a long look at one ad never brings the next straight after it. Nor does
    // live bidding: a break then would hide the auction while the computer bidders go on.
    const AuctionPoint* site = currAuctionDetail ? currAuctionDetail->auctionPoint.Get() : nullptr;
    if (!AppOpenAdController::IsOtherAdsClosed || (site != nullptr && site->IsBidding())) adShowTimer = Now();
    if (Now() - adShowTimer <= AdBreakInterval()) return;
    ShowInterstitialCounterAd();
    adShowTimer = Now();
}
