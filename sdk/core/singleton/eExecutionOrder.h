#pragma once

namespace VelmoraSDKSlim {

// Creation and update order of the managers, lower first. A manager class carries its value as
// `static constexpr int ExecutionOrder = eExecutionOrderBase::StorageManager;`, which the engine's World
// reads; classes without one run at 0.
class eExecutionOrderBase {
public:
    static constexpr int StorageManager = -300;
    static constexpr int AnalyticsManager = -200;
    static constexpr int AdsManager = -80;
    static constexpr int InputManager = -75;
    static constexpr int GameManager = -70;
    static constexpr int LevelManager = -65;
    static constexpr int MenuManager = -60;
    static constexpr int MenuScreenRef = -55;
    static constexpr int SoundManager = -50;
    static constexpr int Animator = -10;
    static constexpr int CameraBehaviour = 100;
};

// The game's own order values join here.
class eExecutionOrder : public eExecutionOrderBase {};

}  // namespace VelmoraSDKSlim
