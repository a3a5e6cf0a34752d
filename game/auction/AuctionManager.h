#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/auction/AuctionDetail.h"
#include "game/auction/AuctionStatus.h"
#include "game/storage/UnitAuctions.h"
#include "sdk/core/singleton/Singleton.h"

// Holds the catalogue and the auction in progress, stores each auction's status, and paces the ads shown
// around auctions. It tells the storage units which contents they hold.
class AuctionManager : public VelmoraSDKSlim::Singleton<AuctionManager>, public UnitAuctions {
public:
    // At most one ad break is attempted per this many seconds of play, unless the remote value
    // "AdBreakInterval" says otherwise.
    static constexpr double kAdBreakInterval = 90.0;
    // The interval in force: the remote value when it is at least a second.
    static double AdBreakInterval();

    // True from sign-in until the auction ends.
    bool isAuctionInProgress = false;
    // The catalogue, in display order (scene data).
    std::vector<AuctionDetail> auctionDetail;
    // The auction in progress; empty when none.
    std::optional<AuctionDetail> currAuctionDetail;
    // Engine time of the last ad break or interstitial request.
    double adShowTimer = 0.0;

    // The preference key of an auction's status, e.g. "AuctionStatus/Harbor Container 7": keyed by the
    // auction's name, which the catalogue keeps unique, so neither an edit of the catalogue nor an entry
    // that fails to load moves a stored status onto another auction.
    static std::string StatusKey(const AuctionDetail& auctionDetail);
    // Moves statuses stored under the keys of earlier versions (the catalogue position and tier,
    // "AuctionStatus3Tier2") to StatusKey, once; a status already under the new key stays. Called when the
    // catalogue is loaded.
    void CarryOverPositionalStatusKeys();

    // With `None`: the stored status of `auctionDetail` ("Unsigned" when none is stored). With any other
    // status: stores it and answers `None`. Without an auction: answers `None` and stores nothing.
    AuctionStatus AuctionStatusManager(const AuctionDetail* auctionDetail, AuctionStatus status);
    AuctionStatus AuctionStatusManager(const std::optional<AuctionDetail>& auctionDetail,
                                       AuctionStatus status) {
        return AuctionStatusManager(auctionDetail ? &*auctionDetail : nullptr, status);
    }

    // Sign-in: the auction becomes the one in progress and its site opens.
    void InitAuction(const AuctionDetail& currAuctionDetail);
    // Takes up the first auction of the catalogue stored as signed in by an earlier run, as if the player had
    // just signed in (the fee was paid then); the others stay signed in for the catalogue to sign out.
    // Called on the first frame, once the catalogue is loaded.
    void ResumeStoredSignIn();
    // Called by the site's closing sequence; true when the auction was won.
    void OnAuctionFinish(bool completedStatus);
    // After every auction end: an interstitial, when one is loaded.
    void ShowInterstitialAd();
    // The paced ad break, when an interstitial is loaded.
    void ShowInterstitialCounterAd();

    const std::string* ContentsInProgress() const override;
    std::optional<Unit> UnitOf(std::string_view auctionName) const override;

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
};
