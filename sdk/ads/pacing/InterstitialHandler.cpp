/*
 * Passes each request through the remote switch and the minimum level, then on to the level
 * counters or straight to the cool-down check. Each kind of level end has its own counter, where a
 * negative value means unarmed, but both share one pending flag. Showing and loading are left to
 * the ads manager, and the cool-down counter is only read here, from storage.
 */
#include "sdk/ads/pacing/InterstitialHandler.h"

#include "sdk/ads/AdsManager.h"
#include "sdk/ads/pacing/AdRemoteValues.h"
#include "sdk/core/storage/StorageManager.h"

namespace VelmoraSDKSlim {

int InterstitialHandler::CurrentLevel() const {
    return m_Ads.CurrentLevelForPacing();
}

bool InterstitialHandler::IsInterstitialRemotelyEnabled() const {
    return m_Ads.RemoteValues().IsInterstitialEnabled;
}

bool InterstitialHandler::IsInterstitialRemoteLevelFailedCounterPositive() const {
    return m_Ads.RemoteValues().InterstitialLevelFailedCounter > 0;
}

bool InterstitialHandler::IsInterstitialRemoteLevelCompletedCounterPositive() const {
    return m_Ads.RemoteValues().InterstitialLevelCompleteCounter > 0;
}

int InterstitialHandler::InterstitialCoolDownCounter() const {
    return StorageManager::Instance().InterstitialCoolDownCounter;
}

int InterstitialHandler::InterstitialCoolDown() const {
    return m_Ads.RemoteValues().InterstitialCoolDown;
}

int InterstitialHandler::InterstitialMinLevel() const {
    return m_Ads.RemoteValues().InterstitialMinLevel;
}

// Once armed, the counter keeps its length, so a remote change in the middle of a count takes
// effect at the next arming. Zero counts as armed and is returned as it is.
int InterstitialHandler::InterstitialLevelFailedCounter() {
    if (m_InterstitialLevelFailedCounter < 0) {
        m_InterstitialLevelFailedCounter = m_Ads.RemoteValues().InterstitialLevelFailedCounter;
    }
    return m_InterstitialLevelFailedCounter;
}

int InterstitialHandler::InterstitialLevelCompleteCounter() {
    if (m_InterstitialLevelCompleteCounter < 0) {
        m_InterstitialLevelCompleteCounter = m_Ads.RemoteValues().InterstitialLevelCompleteCounter;
    }
    return m_InterstitialLevelCompleteCounter;
}

void InterstitialHandler::TryShowInterstitial(InterstitialType i_InterstitialType) {
    if (!IsInterstitialRemotelyEnabled()) return;
    // With a minimum of 5, level 4 is refused and level 5 passes. A refused level end is not
    // counted, and a pending interstitial stays pending.
    if (CurrentLevel() < InterstitialMinLevel()) return;
    switch (i_InterstitialType) {
        case InterstitialType::TimeBased:
            tryShowInterstitialTimedBased();
            break;
        case InterstitialType::LevelFailed:
        case InterstitialType::LevelCompleted:
            tryShowInterstitial(i_InterstitialType);
            break;
    }
}

void InterstitialHandler::tryShowInterstitial(InterstitialType type) {
    // A due interstitial waits for the next level end of either kind, which is then not counted.
    if (m_IsInterstitialPendingToShow) {
        showPendingInterstitial();
        return;
    }
    // Checked before the counter is touched, so a remote length of 0 turns this kind off without
    // arming its counter.
    if (!IsInterstitialRemoteCounterPositive(type)) return;
    DecreaseInterstitialCounter(type);
    // With a remote length of 3, the first level end arms the counter at 3 and lowers it to 2, the
    // second leaves 1, and the third reaches 0 and makes an interstitial due.
    if (GetInterstitialCounter(type) != 0) return;
    if (!IsInterstitialCoolDownSatisfied()) {
        // Disarming lets the next count start from the remote length of that time; the pending
        // flag now carries the interstitial that is due.
        SetInterstitialCounter(type, -1);
        m_IsInterstitialPendingToShow = true;
    } else if (IsInterstitialLoaded()) {
        ShowInterstitial();
        SetInterstitialCounter(type, -1);
    } else {
        m_IsInterstitialPendingToShow = true;
    }
}

// Neither reads nor changes the counters or the pending flag, so an interstitial that is due from
// level ends stays due.
void InterstitialHandler::tryShowInterstitialTimedBased() {
    // Whether one is loaded is the ads manager's concern here: it requests a load when none is.
    if (IsInterstitialCoolDownSatisfied()) ShowInterstitial();
}

void InterstitialHandler::showPendingInterstitial() {
    // If either condition fails, the flag stays set and the next level end tries again.
    if (!m_IsInterstitialPendingToShow || !IsInterstitialCoolDownSatisfied() || !IsInterstitialLoaded())
        return;
    ShowInterstitial();
    m_IsInterstitialPendingToShow = false;
}

// The time-based kind has no remote counter and gives false.
bool InterstitialHandler::IsInterstitialRemoteCounterPositive(InterstitialType type) const {
    switch (type) {
        case InterstitialType::LevelFailed:
            return IsInterstitialRemoteLevelFailedCounterPositive();
        case InterstitialType::LevelCompleted:
            return IsInterstitialRemoteLevelCompletedCounterPositive();
        case InterstitialType::TimeBased:
            break;
    }
    return false;
}

void InterstitialHandler::DecreaseInterstitialCounter(InterstitialType type) {
    if (type == InterstitialType::TimeBased) return;
    // Reading through the getter arms the counter before the subtraction: an unarmed -1 with a
    // remote length of 3 becomes 2, not -2.
    SetInterstitialCounter(type, GetInterstitialCounter(type) - 1);
}

int InterstitialHandler::GetInterstitialCounter(InterstitialType type) {
    switch (type) {
        case InterstitialType::LevelFailed:
            return InterstitialLevelFailedCounter();
        case InterstitialType::LevelCompleted:
            return InterstitialLevelCompleteCounter();
        case InterstitialType::TimeBased:
            break;
    }
    return 0;
}

void InterstitialHandler::SetInterstitialCounter(InterstitialType type, int i_Counter) {
    switch (type) {
        case InterstitialType::LevelFailed:
            m_InterstitialLevelFailedCounter = i_Counter;
            break;
        case InterstitialType::LevelCompleted:
            m_InterstitialLevelCompleteCounter = i_Counter;
            break;
        case InterstitialType::TimeBased:
            break;
    }
}

bool InterstitialHandler::IsInterstitialLoaded() const {
    return m_Ads.IsInterstitialLoaded();
}

void InterstitialHandler::ShowInterstitial() {
    m_Ads.ShowInterstitial();
}

}  // namespace VelmoraSDKSlim
