#pragma once

#include "engine/events/Event.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/singleton/eExecutionOrder.h"

namespace VelmoraSDKSlim {

class StorageManager;

// The player data that survives between launches, kept in the engine's preference store (every read and
// write goes straight to it), and the per-run counters that tie the level flow to it.
class StorageManagerBase : public Singleton<StorageManager> {
public:
    // Created before every other manager: they read the player data in their own creation.
    static constexpr int ExecutionOrder = eExecutionOrderBase::StorageManager;

    using CoinsAmountChangedEvent = engine::Event<int>;
    // Raised with the new amount after every write of CoinsAmount, also when the amount is unchanged.
    static inline CoinsAmountChangedEvent OnCoinsAmountChanged;

    // First level of a new player, and the floor of the debug step back.
    int DefaultStartlevel = 1;
    // Seconds of interstitial cool-down left; set by the ads manager, counted down here.
    int InterstitialCoolDownCounter = 0;

    int GameLaunchCount() const;
    void SetGameLaunchCount(int value);
    int CoinsAmount() const;
    void SetCoinsAmount(int value);
    // The one way to change the coins: a credit adds and stops at the largest amount an int holds; a spend
    // is refused, changing nothing, unless the coins cover it. Both write through SetCoinsAmount, so the
    // change is announced. A negative amount is refused as a caller's mistake.
    void CreditCoins(int amount);
    bool SpendCoins(int amount);
    bool IsSFXMuted() const;
    void SetIsSFXMuted(bool value);
    bool IsMusicMuted() const;
    void SetIsMusicMuted(bool value);
    bool IsVibrationOn() const;
    void SetIsVibrationOn(bool value);
    bool RemovedAds() const;
    void SetRemovedAds(bool value);
    int TotalVideosWatched() const;
    void SetTotalVideosWatched(int value);
    int TotalInterstitialsWatched() const;
    void SetTotalInterstitialsWatched(int value);

    // Written only by the rules below.
    int CurrentLevelAttempts() const;
    int TotalAttempts() const;
    int TotalGameWins() const;
    int HighScore() const;
    // The highest level reached: every launch starts there.
    int HighScoreLevel() const;

    // A change of level clears the attempts counted at the level, and a new highest level is stored.
    virtual int CurrentLevel() const { return m_CurrentLevel; }
    virtual void SetCurrentLevel(int value);
    int CurrentScore() const { return m_CurrentScore; }
    void SetCurrentScore(int value);
    // Raising the count by any amount is one final failure; lowering it (to 0 at a manager's creation)
    // leaves the stored counters alone.
    int GameOverSessionAttempts() const { return m_GameOverSessionAttempts; }
    void SetGameOverSessionAttempts(int value);
    // Raising the count by any amount is one completed level.
    int GameWonSessionAttempts() const { return m_GameWonSessionAttempts; }
    void SetGameWonSessionAttempts(int value);
    // No failure or completion counted yet since launch.
    bool IsFirstAttempt() const { return m_IsFirstAttempt; }
    bool IsFirstLaunch() const { return GameLaunchCount() < 2; }

    // Deletes every key of the preference store, those of the other parts of the game included.
    void ClearPreferences();
    // Opens the app's data folder on the developer's machine.
    void OpenPersistentPath();

protected:
    StorageManagerBase() = default;

    void OnAwakeEvent() override;
    void Update() override;

private:
    void SetCurrentLevelAttempts(int value);
    void SetTotalAttempts(int value);
    void SetTotalGameWins(int value);
    void SetHighScore(int value);
    void SetHighScoreLevel(int value);

    int m_CurrentLevel = 0;
    int m_CurrentScore = 0;
    int m_GameOverSessionAttempts = 0;
    int m_GameWonSessionAttempts = 0;
    bool m_IsFirstAttempt = true;
    double m_Timer = 0.0;
};

class StorageManager : public StorageManagerBase {
public:
    // A spare value of the game, kept for this run only.
    int ExtendedVariableNonPersistent = 0;

    // A spare stored value of the game.
    int ExtendedVariablePersistent() const;
    void SetExtendedVariablePersistent(int value);
};

}  // namespace VelmoraSDKSlim
