/*
 * Reads and writes player data through the engine's preference store, one key per value, and keeps
 * per-run counters in memory. The setters for level, score and session attempts compare the new
 * value with the one already held and update the stored records to match. Coin changes go through
 * SetCoinsAmount, which announces them. OnAwakeEvent counts the launch, and Update counts down the
 * interstitial cool-down that the ads manager sets.
 */
#include "sdk/core/storage/StorageManager.h"

#include <limits>
#include <string>
#include <string_view>

#include "engine/loop/Engine.h"
#include "sdk/core/storage/PreferenceBool.h"

namespace VelmoraSDKSlim {

namespace {
// Values are stored under these exact strings, so changing one leaves a player's existing data
// under the old key and makes the value read as its default.
constexpr std::string_view kGameLaunchCount = "GameLaunchCount";
constexpr std::string_view kCurrentLevelAttempts = "CurrentLevelAttempts";
constexpr std::string_view kTotalAttempts = "TotalAttempts";
constexpr std::string_view kTotalGameWins = "TotalGameWins";
constexpr std::string_view kHighScore = "HighScore";
constexpr std::string_view kHighScoreLevel = "HighScoreLevel";
constexpr std::string_view kCoinsAmount = "CoinsAmount";
constexpr std::string_view kIsSFXMuted = "IsSFXMuted";
constexpr std::string_view kIsMusicMuted = "IsMusicMuted";
constexpr std::string_view kIsVibrationOn = "IsVibrationOn";
constexpr std::string_view kRemovedAds = "RemovedAds";
constexpr std::string_view kTotalVideosWatched = "TotalVideosWatched";
constexpr std::string_view kTotalInterstitialsWatched = "TotalInterstitialsWatched";
constexpr std::string_view kExtendedVariablePersistent = "ExtendedVariablePersistent";

engine::PreferenceStore& Prefs() {
    return engine::Engine::Get().prefs();
}

int GetInt(std::string_view key, int defaultValue = 0) {
    return Prefs().GetInt(key, defaultValue);
}
void SetInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
}

// A missing key (or one of another type) reads as the default; a stored integer counts only when it is 1.
bool GetFlag(std::string_view key, bool defaultValue) {
    // The default becomes 1 or 0 first so that it passes the same test: vibration with no key
    // reads 1, hence on, while a stored 0 or 2 reads as off.
    return Prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void SetFlag(std::string_view key, bool value) {
    Prefs().SetInt(key, value ? 1 : 0);
}
}  // namespace

int StorageManagerBase::GameLaunchCount() const {
    return GetInt(kGameLaunchCount);
}
void StorageManagerBase::SetGameLaunchCount(int value) {
    SetInt(kGameLaunchCount, value);
}

int StorageManagerBase::CoinsAmount() const {
    return GetInt(kCoinsAmount);
}
void StorageManagerBase::SetCoinsAmount(int value) {
    SetInt(kCoinsAmount, value);
    // Raised after the write, so a listener that calls CoinsAmount already gets the new value.
    OnCoinsAmountChanged.Raise(value);
}
void StorageManagerBase::CreditCoins(int amount) {
    if (amount < 0) {
        engine::Engine::Get().log().Error("A credit of " + std::to_string(amount) + " coins is refused");
        return;
    }
    // The amount is not negative here, so max - amount cannot overflow, whereas coins + amount
    // could. With coins at max - 5, a credit of 10 finds coins above max - 10 and stores max.
    const int coins = CoinsAmount();
    // Saturates instead of wrapping round to a negative amount.
    SetCoinsAmount(coins > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max()
                                                                    : coins + amount);
}
bool StorageManagerBase::SpendCoins(int amount) {
    if (amount < 0) {
        engine::Engine::Get().log().Error("A spend of " + std::to_string(amount) + " coins is refused");
        return false;
    }
    const int coins = CoinsAmount();
    // With 50 coins, a spend of 60 stops here and raises no event, while a spend of 50 passes and
    // leaves 0.
    if (coins < amount) return false;
    SetCoinsAmount(coins - amount);
    return true;
}

bool StorageManagerBase::IsSFXMuted() const {
    return GetFlag(kIsSFXMuted, false);
}
void StorageManagerBase::SetIsSFXMuted(bool value) {
    SetFlag(kIsSFXMuted, value);
}
bool StorageManagerBase::IsMusicMuted() const {
    return GetFlag(kIsMusicMuted, false);
}
void StorageManagerBase::SetIsMusicMuted(bool value) {
    SetFlag(kIsMusicMuted, value);
}
bool StorageManagerBase::IsVibrationOn() const {
    return GetFlag(kIsVibrationOn, true);
}
void StorageManagerBase::SetIsVibrationOn(bool value) {
    SetFlag(kIsVibrationOn, value);
}
bool StorageManagerBase::RemovedAds() const {
    return PreferenceBool::GetBool(kRemovedAds, false);
}
void StorageManagerBase::SetRemovedAds(bool value) {
    PreferenceBool::SetBool(kRemovedAds, value);
}

int StorageManagerBase::TotalVideosWatched() const {
    return GetInt(kTotalVideosWatched);
}
void StorageManagerBase::SetTotalVideosWatched(int value) {
    SetInt(kTotalVideosWatched, value);
}
int StorageManagerBase::TotalInterstitialsWatched() const {
    return GetInt(kTotalInterstitialsWatched);
}
void StorageManagerBase::SetTotalInterstitialsWatched(int value) {
    SetInt(kTotalInterstitialsWatched, value);
}

int StorageManagerBase::CurrentLevelAttempts() const {
    return GetInt(kCurrentLevelAttempts);
}
void StorageManagerBase::SetCurrentLevelAttempts(int value) {
    SetInt(kCurrentLevelAttempts, value);
}
int StorageManagerBase::TotalAttempts() const {
    return GetInt(kTotalAttempts);
}
void StorageManagerBase::SetTotalAttempts(int value) {
    SetInt(kTotalAttempts, value);
}
int StorageManagerBase::TotalGameWins() const {
    return GetInt(kTotalGameWins);
}
void StorageManagerBase::SetTotalGameWins(int value) {
    SetInt(kTotalGameWins, value);
}
int StorageManagerBase::HighScore() const {
    return GetInt(kHighScore);
}
void StorageManagerBase::SetHighScore(int value) {
    SetInt(kHighScore, value);
}
int StorageManagerBase::HighScoreLevel() const {
    // A player with no stored record gets DefaultStartlevel rather than 0, so SetCurrentLevel
    // first stores a record at a level above it.
    return GetInt(kHighScoreLevel, DefaultStartlevel);
}
void StorageManagerBase::SetHighScoreLevel(int value) {
    SetInt(kHighScoreLevel, value);
}

void StorageManagerBase::SetCurrentLevel(int value) {
    // Compared before m_CurrentLevel is overwritten, or a change could not be seen. The field
    // starts each run at 0, so the first nonzero level set after launch also clears the stored
    // attempts.
    if (value != m_CurrentLevel) SetCurrentLevelAttempts(0);
    m_CurrentLevel = value;
    // With a record of 7, going to level 5 leaves it at 7 and going to level 8 stores 8.
    if (HighScoreLevel() < value) SetHighScoreLevel(value);
}

void StorageManagerBase::SetCurrentScore(int value) {
    m_CurrentScore = value;
    if (HighScore() < value) SetHighScore(value);
}

void StorageManagerBase::SetGameOverSessionAttempts(int value) {
    // Only a rise counts, and once whatever its size: 0 to 3 adds one to each stored counter,
    // while 3 to 0 just resets the field so that the next rise counts again.
    if (value > m_GameOverSessionAttempts) {
        SetCurrentLevelAttempts(CurrentLevelAttempts() + 1);
        SetTotalAttempts(TotalAttempts() + 1);
        m_IsFirstAttempt = false;
    }
    m_GameOverSessionAttempts = value;
}

void StorageManagerBase::SetGameWonSessionAttempts(int value) {
    if (value > m_GameWonSessionAttempts) {
        m_IsFirstAttempt = false;
        SetTotalGameWins(TotalGameWins() + 1);
    }
    m_GameWonSessionAttempts = value;
}

void StorageManagerBase::ClearPreferences() {
    // Fields held in memory, such as m_CurrentLevel and m_CurrentScore, keep their values, and
    // OnCoinsAmountChanged is not raised.
    Prefs().DeleteAll();
}

void StorageManagerBase::OpenPersistentPath() {
    engine::Engine::Get().application().OpenPersistentDataFolder();
}

void StorageManagerBase::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    // The first launch goes from 0 to 1 here, which is why IsFirstLaunch tests for a count below
    // 2.
    SetGameLaunchCount(GameLaunchCount() + 1);
}

void StorageManagerBase::Update() {
    // With no cool-down running, m_Timer is left alone. The step that brings the counter down to 0
    // has also zeroed m_Timer, so the next cool-down begins with a full second.
    if (InterstitialCoolDownCounter <= 0) return;
    // The cool-down paces ads in real seconds: the time scale and the stall limit of game time do not apply.
    m_Timer += engine::Engine::Get().time().unscaledDeltaTime();
    if (m_Timer > 1.0) {
        m_Timer = 0.0;
        --InterstitialCoolDownCounter;
    }
}

int StorageManager::ExtendedVariablePersistent() const {
    return GetInt(kExtendedVariablePersistent);
}
void StorageManager::SetExtendedVariablePersistent(int value) {
    SetInt(kExtendedVariablePersistent, value);
}

}  // namespace VelmoraSDKSlim
