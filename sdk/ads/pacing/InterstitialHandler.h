#pragma once

namespace VelmoraSDKSlim {

class AdsManagerBase;

// Decides whether the end of a level earns an interstitial: the main switch, a minimum level, an
// every-Nth-level counter for completed and for failed levels, and the cool-down. An interstitial that comes
// due while the cool-down runs or none is loaded is remembered and shown at the next level end that finds
// both ready. The time-based mode skips the counters. Nothing here is saved: each run starts afresh.
class InterstitialHandler {
public:
    enum class InterstitialType { LevelFailed = 0, LevelCompleted = 1, TimeBased = 2 };

    explicit InterstitialHandler(AdsManagerBase& ads) : m_Ads(ads) {}

    void TryShowInterstitial(InterstitialType i_InterstitialType);

    int CurrentLevel() const;
    bool IsInterstitialRemotelyEnabled() const;
    bool IsInterstitialRemoteLevelFailedCounterPositive() const;
    bool IsInterstitialRemoteLevelCompletedCounterPositive() const;
    int InterstitialCoolDownCounter() const;
    bool IsInterstitialCoolDownSatisfied() const { return InterstitialCoolDownCounter() <= 0; }
    int InterstitialCoolDown() const;
    int InterstitialMinLevel() const;
    bool IsInterstitialPendingToShow() const { return m_IsInterstitialPendingToShow; }

    // Reading an unarmed counter arms it with the current remote length first.
    int InterstitialLevelFailedCounter();
    void SetInterstitialLevelFailedCounter(int value) { m_InterstitialLevelFailedCounter = value; }
    int InterstitialLevelCompleteCounter();
    void SetInterstitialLevelCompleteCounter(int value) { m_InterstitialLevelCompleteCounter = value; }

private:
    void tryShowInterstitial(InterstitialType type);
    void tryShowInterstitialTimedBased();
    void showPendingInterstitial();
    bool IsInterstitialRemoteCounterPositive(InterstitialType type) const;
    void DecreaseInterstitialCounter(InterstitialType type);
    int GetInterstitialCounter(InterstitialType type);
    void SetInterstitialCounter(InterstitialType type, int i_Counter);
    bool IsInterstitialLoaded() const;
    void ShowInterstitial();

    AdsManagerBase& m_Ads;
    int m_InterstitialLevelFailedCounter = -1;
    int m_InterstitialLevelCompleteCounter = -1;
    bool m_IsInterstitialPendingToShow = false;
};

}  // namespace VelmoraSDKSlim
