/*
 * Gathers the manager components found under this root and applies the logger switch on awake. The
 * debug shortcuts go through the game manager's singleton, so they work whether or not the
 * GameManager reference here is filled.
 */
#include "sdk/core/managers/Managers.h"

#include "engine/loop/Engine.h"
#include "sdk/core/settings/GameSettings.h"

namespace VelmoraSDKSlim {

namespace {
template <class T>
void FillIfEmpty(engine::Ref<T>& reference, const engine::GameObject& root) {
    // A reference that is already set is kept, so Reset can run again without replacing
    // assignments made in the scene.
    if (!reference) reference = root.GetComponentInChildren<T>(true);
}
}  // namespace

void ManagersBase::Reset() {
    FillIfEmpty(Storage, gameObject());
    FillIfEmpty(GameManager, gameObject());
    FillIfEmpty(HapticManager, gameObject());
    FillIfEmpty(Analytics, gameObject());
    FillIfEmpty(RemoteSettings, gameObject());
    FillIfEmpty(InteractionManager, gameObject());
}

void ManagersBase::SimulateLevelCompleted() {
    // The qualified name is needed because the member GameManager hides the class of the same name
    // inside this scope.
    VelmoraSDKSlim::GameManager::Instance().SimulateGameLoop(Debugging::eGameLoopDebugType::Complete);
}

void ManagersBase::SimulateLevelFailed() {
    VelmoraSDKSlim::GameManager::Instance().SimulateGameLoop(Debugging::eGameLoopDebugType::Failed);
}

void ManagersBase::OnAwakeEvent() {
    Singleton::OnAwakeEvent();
    // Without the asset the logger stays as it is, so the error about the missing asset is still seen.
    if (const GameSettings* settings = GameSettings::Instance()) {
        engine::Engine::Get().log().SetEnabled(settings->General.IsDebugEnabled);
    }
}

}  // namespace VelmoraSDKSlim
