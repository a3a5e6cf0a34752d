#pragma once

#include "engine/core/Ref.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/rateus/InteractionManager.h"
#include "sdk/remote/RemoteSettingsManager.h"
#include "sdk/sound/HapticManager.h"

namespace VelmoraSDKSlim {

class Managers;

// The root of the SDK managers, which sit on its child objects. At creation it switches the engine's logger
// for the whole run from GameSettings.
class ManagersBase : public Singleton<Managers> {
public:
    // Main switch for haptics; cleared while a full-screen video covers the game.
    bool IsHapticEnabled = true;
    engine::Ref<VelmoraSDKSlim::StorageManager> Storage;
    engine::Ref<VelmoraSDKSlim::GameManager> GameManager;
    engine::Ref<VelmoraSDKSlim::HapticManager> HapticManager;
    engine::Ref<VelmoraSDKSlim::AnalyticsManager> Analytics;
    engine::Ref<VelmoraSDKSlim::RemoteSettingsManager> RemoteSettings;
    engine::Ref<VelmoraSDKSlim::InteractionManager> InteractionManager;

    // Fills each empty reference with the first manager of its type on this object or below it.
    void Reset();

    // Debug shortcuts into the game manager's debug game loop.
    void SimulateLevelCompleted();
    void SimulateLevelFailed();

protected:
    ManagersBase() = default;

    void OnAwakeEvent() override;
};

class Managers : public ManagersBase {};

}  // namespace VelmoraSDKSlim
