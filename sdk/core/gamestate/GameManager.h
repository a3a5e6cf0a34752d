#pragma once

#include "engine/events/Event.h"
#include "sdk/core/gamestate/eGameLoopDebugType.h"
#include "sdk/core/gamestate/eGameState.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/singleton/eExecutionOrder.h"

namespace VelmoraSDKSlim {

class GameManager;

namespace GameManagerV1 {

// The game-state machine and the one place a level's life is announced. Transitions are not guarded: every
// operation is accepted in every state (pausing and resuming change only Playing and Paused).
class GameManagerBase : public Singleton<GameManager> {
public:
    static constexpr int ExecutionOrder = eExecutionOrderBase::GameManager;

    using GameEvent = engine::Event<>;
    using LevelEvent = engine::Event<>;
    static inline GameEvent OnGameReset;
    static inline GameEvent OnGamePause;
    static inline GameEvent OnGameUnPause;
    static inline GameEvent OnLevelReset;
    static inline LevelEvent OnLevelContinue;
    static inline LevelEvent OnLevelStarted;
    static inline LevelEvent OnLevelCompleted;
    static inline LevelEvent OnLevelLoaded;
    static inline LevelEvent OnLevelFailed;
    static inline LevelEvent OnLevelFailedNoContinue;

    eGameState GameState = eGameState::Idle;
    // Continues used in the current level.
    int CurrContinueAmount = 0;

    // How many continues a level offers; 0 or less makes every loss final.
    int MaxContinueAmount() const;
    void SetMaxContinueAmount(int value);

    // A loss: the continue offer while continues remain (and none is refused), else the final failure.
    virtual void GameOver(bool i_ForceNoContinue);
    virtual void ResetGame();
    virtual void ResetLevel();
    // Kills every running tween without completing it, except those whose id a reset must spare.
    virtual void KillAllTweensWithExclusionsList();
    virtual void PauseGame();
    virtual void UnPauseGame();
    virtual void LevelLoaded();
    virtual void StartGame();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    virtual void LevelContinue();
    virtual void LevelFailed();
    virtual void LevelFailedNoContinue();

    void RaiseOnLevelCompleted() { OnLevelCompleted.Raise(); }
    void RaiseOnLevelContinue() { OnLevelContinue.Raise(); }
    void SetDefaultFPS();
    // The remote values are settled; this game takes nothing from that moment.
    virtual void OnFirebaseRemotConfigUpdated(bool /*i_IsUpdated*/) {}

    // Debug game loop: does nothing unless the debug mode of GameConfig is on in a debug build.
    void SimulateGameLoop(Debugging::eGameLoopDebugType i_Type);
    virtual void SimulateLevelFailedWithRevive();
    virtual void SimulatePrevLevel();
    virtual void SimulateNextLevel();

protected:
    GameManagerBase() = default;

    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ResetAndAnnounce(GameEvent& reset);
};

}  // namespace GameManagerV1

// The game's level bookkeeping: every launch starts at the highest level reached, a completion moves on.
// Each level end opens its menu screen.
class GameManager : public GameManagerV1::GameManagerBase {
public:
    void LevelLoaded() override;
    void LevelCompleted() override;
    void LevelFailed() override;
    void LevelFailedNoContinue() override;

protected:
    void OnAwakeEvent() override;
};

}  // namespace VelmoraSDKSlim
