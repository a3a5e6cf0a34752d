/*
 * Moves a level from load to its end. A transition that changes GameState sets it before anyone is
 * told, then informs analytics and the ads manager where they take part, and raises its static
 * event last, so listeners find the new state in place. Resets funnel through ResetAndAnnounce,
 * and losses enter at GameOver, which picks the continue offer or the final failure. The calls are
 * virtual: GameManager's overrides run the base step first and then add the level change, pool
 * reset or menu screen.
 */
#include "sdk/core/gamestate/GameManager.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/loop/Engine.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/gamestate/TweenIds.h"
#include "sdk/core/pools/PoolManager.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/utils/Counting.h"
#include "sdk/menus/manager/MenuManager.h"
#include "sdk/remote/RemoteSettingsManager.h"

namespace VelmoraSDKSlim {

namespace {
constexpr int kDefaultFrameRate = 60;
}  // namespace

namespace GameManagerV1 {

// Read from the remote settings on each call, so a changed value already counts at the next loss.
int GameManagerBase::MaxContinueAmount() const {
    return RemoteSettingsManager::Instance().FirebaseRemoteConfig.MaxContinueAmount.Value();
}

void GameManagerBase::SetMaxContinueAmount(int value) {
    RemoteSettingsManager::Instance().FirebaseRemoteConfig.MaxContinueAmount.SetValue(value);
}

void GameManagerBase::OnEnable() {
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated +=
        engine::Bind(this, &GameManagerBase::OnFirebaseRemotConfigUpdated);
}

// The event is static and outlives this object, so the binding must come off with the same object
// and method that OnEnable added.
void GameManagerBase::OnDisable() {
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated -=
        engine::Bind(this, &GameManagerBase::OnFirebaseRemotConfigUpdated);
}

namespace {
// The analytics manager hears every level event of a scene that has one.
AnalyticsManager* Analytics() {
    return AnalyticsManager::IsInstanceNull() ? nullptr : &AnalyticsManager::Instance();
}
}  // namespace

// The session attempt counters restart here and not in ResetAndAnnounce, so they add up across
// resets for as long as this manager lives.
void GameManagerBase::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    SetDefaultFPS();
    if (const GameConfig* config = GameConfig::Instance()) config->Debug.InitOnGameManagerAwakeEvent();
    StorageManager& storage = StorageManager::Instance();
    storage.SetGameOverSessionAttempts(0);
    storage.SetGameWonSessionAttempts(0);
    GameState = eGameState::Idle;
    CurrContinueAmount = 0;
    KillAllTweensWithExclusionsList();
    // The time scale belongs to the engine, not to this object; without this line a slowed or
    // stopped clock would carry over.
    engine::Engine::Get().time().SetTimeScale(1.0);
}

void GameManagerBase::KillAllTweensWithExclusionsList() {
    std::vector<engine::TweenId> spared;
    for (int id : TweenIds::IdsToExcludeFromGameReset())
        spared.emplace_back(id);
    engine::Engine::Get().tweens().KillAll(false, spared);
}

void GameManagerBase::Start() {
    LevelLoaded();
}

void GameManagerBase::SetDefaultFPS() {
    engine::Engine::Get().application().SetTargetFrameRate(kDefaultFrameRate);
}

void GameManagerBase::LevelLoaded() {
    if (AnalyticsManager* analytics = Analytics()) analytics->LevelLoaded();
    AdsManager::Instance().LevelLoaded();
    OnLevelLoaded.Raise();
}

// Loading and starting are separate steps: after a load or reset the state stays Idle until this
// is called.
void GameManagerBase::StartGame() {
    LevelStarted();
}

void GameManagerBase::LevelStarted() {
    GameState = eGameState::Playing;
    CurrContinueAmount = 0;
    if (AnalyticsManager* analytics = Analytics()) analytics->LevelStarted();
    OnLevelStarted.Raise();
}

void GameManagerBase::GameOver(bool i_ForceNoContinue) {
    // The count holds continues already used. With a limit of 1, the first loss compares 0 with 1
    // and offers a continue; LevelContinue raises the count to 1, so the next loss is final.
    if (CurrContinueAmount >= MaxContinueAmount() || i_ForceNoContinue) {
        LevelFailedNoContinue();
    } else {
        LevelFailed();
    }
}

// Not yet a counted loss: the attempt counter, analytics and ads hear of it only in
// LevelFailedNoContinue, since the player may still continue.
void GameManagerBase::LevelFailed() {
    GameState = eGameState::GamePreOver;
    OnLevelFailed.Raise();
}

// The limit is not checked here; GameOver tests the raised count at the next loss.
void GameManagerBase::LevelContinue() {
    GameState = eGameState::Playing;
    ++CurrContinueAmount;
    if (AnalyticsManager* analytics = Analytics()) analytics->LevelContinued();
    OnLevelContinue.Raise();
}

void GameManagerBase::LevelFailedNoContinue() {
    GameState = eGameState::GameOver;
    StorageManager& storage = StorageManager::Instance();
    // Counted before the reports go out, so a reader of the storage finds this loss included.
    storage.SetGameOverSessionAttempts(storage.GameOverSessionAttempts() + 1);
    if (AnalyticsManager* analytics = Analytics()) analytics->LevelFailed();
    AdsManager::Instance().LevelFailed();
    OnLevelFailedNoContinue.Raise();
}

void GameManagerBase::LevelCompleted() {
    GameState = eGameState::Finished;
    StorageManager& storage = StorageManager::Instance();
    storage.SetGameWonSessionAttempts(storage.GameWonSessionAttempts() + 1);
    if (AnalyticsManager* analytics = Analytics()) analytics->LevelCompleted();
    AdsManager::Instance().LevelCompleted();
    OnLevelCompleted.Raise();
}

// The order matters: old tweens die before the reset event, so tweens its listeners start are
// kept, and LevelLoaded comes last, once those listeners have put their things back.
void GameManagerBase::ResetAndAnnounce(GameEvent& reset) {
    GameState = eGameState::Idle;
    CurrContinueAmount = 0;
    KillAllTweensWithExclusionsList();
    engine::Engine::Get().time().SetTimeScale(1.0);
    reset.Raise();
    LevelLoaded();
}

void GameManagerBase::ResetGame() {
    ResetAndAnnounce(OnGameReset);
}

void GameManagerBase::ResetLevel() {
    ResetAndAnnounce(OnLevelReset);
}

void GameManagerBase::PauseGame() {
    if (GameState == eGameState::Playing) GameState = eGameState::Paused;
    // Raised even when the state did not change, so a pause during GameOver still reaches
    // listeners while GameState stays GameOver.
    OnGamePause.Raise();
}

void GameManagerBase::UnPauseGame() {
    if (GameState == eGameState::Paused) GameState = eGameState::Playing;
    OnGameUnPause.Raise();
}

void GameManagerBase::SimulateGameLoop(Debugging::eGameLoopDebugType i_Type) {
    const GameConfig* config = GameConfig::Instance();
    // A missing config counts as debug mode off.
    if (config == nullptr || !config->Debug.DebugMode()) return;
    using Debugging::eGameLoopDebugType;
    switch (i_Type) {
        case eGameLoopDebugType::Complete:
            LevelCompleted();
            break;
        case eGameLoopDebugType::FailedWithRevive:
            SimulateLevelFailedWithRevive();
            break;
        case eGameLoopDebugType::Failed:
            GameOver(true);
            break;
        case eGameLoopDebugType::PrevLevel:
            SimulatePrevLevel();
            break;
        case eGameLoopDebugType::NextLevel:
            SimulateNextLevel();
            break;
        case eGameLoopDebugType::ResetLevel:
            ResetLevel();
            break;
        case eGameLoopDebugType::ResetGame:
            ResetGame();
            break;
    }
}

void GameManagerBase::SimulateLevelFailedWithRevive() {
    // With a limit of 0, even a cleared count would meet it (0 >= 0) and the loss would be final,
    // so the limit is lifted to 1 first.
    if (MaxContinueAmount() == 0) SetMaxContinueAmount(1);
    CurrContinueAmount = 0;
    GameOver(false);
}

void GameManagerBase::SimulatePrevLevel() {
    StorageManager& storage = StorageManager::Instance();
    // Clamped from below: at the default start level, one less is raised back to it and the same
    // level loads again.
    storage.SetCurrentLevel(std::max(storage.CurrentLevel() - 1, storage.DefaultStartlevel));
    GameManager::Instance().ResetGame();
}

void GameManagerBase::SimulateNextLevel() {
    StorageManager& storage = StorageManager::Instance();
    storage.SetCurrentLevel(CountedOnceMore(storage.CurrentLevel()));
    GameManager::Instance().ResetGame();
}

}  // namespace GameManagerV1

void GameManager::OnAwakeEvent() {
    GameManagerBase::OnAwakeEvent();
    StorageManager& storage = StorageManager::Instance();
    // Overwrites the stored current level, so a level picked through the debug steps lasts only
    // until the next awake.
    storage.SetCurrentLevel(storage.HighScoreLevel());
}

void GameManager::LevelLoaded() {
    GameManagerBase::LevelLoaded();
    // Everything pooled comes back after every level load.
    PoolManager::Instance().OnCoreLoop_Reset();
}

void GameManager::LevelCompleted() {
    // Must run before the level moves on: analytics, ads and OnLevelCompleted listeners still read
    // the level just finished.
    GameManagerBase::LevelCompleted();
    StorageManager& storage = StorageManager::Instance();
    storage.SetCurrentLevel(CountedOnceMore(storage.CurrentLevel()));
    MenuManagerV1::MenuManager::Instance().OpenMenuScreen("Screen_LevelCompleted");
}

void GameManager::LevelFailed() {
    GameManagerBase::LevelFailed();
    MenuManagerV1::MenuManager::Instance().OpenMenuScreen("Screen_LevelFailedwithRevive");
}

void GameManager::LevelFailedNoContinue() {
    GameManagerBase::LevelFailedNoContinue();
    MenuManagerV1::MenuManager::Instance().OpenMenuScreen("Screen_LevelFailed");
}

}  // namespace VelmoraSDKSlim
