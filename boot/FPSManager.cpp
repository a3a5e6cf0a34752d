/*
 * Polls the debug setting every frame to show or hide the toggle button, whose clicks flip the
 * counter object.
 */
#include "boot/FPSManager.h"

#include "engine/ui/Button.h"
#include "sdk/core/settings/GameConfig.h"

namespace boot {

void FPSManager::Awake() {
    if (ToggleButton) ToggleButton->onClick += engine::Bind(this, &FPSManager::Toggle);
}

void FPSManager::OnDestroy() {
    if (ToggleButton) ToggleButton->onClick -= engine::Bind(this, &FPSManager::Toggle);
}

void FPSManager::Toggle() {
    if (FPSObject) FPSObject->SetActive(!FPSObject->activeSelf());
}

void FPSManager::Update() {
    const VelmoraSDKSlim::GameConfig* config = VelmoraSDKSlim::GameConfig::Instance();
    const bool wanted = config != nullptr && config->Debug.ShowFPSCounter();
    if (ToggleButton) ToggleButton->gameObject().SetActive(wanted);
    // Only ever forces the counter off; turning it on is left to the button.
    if (!wanted && FPSObject) FPSObject->SetActive(false);
}

}  // namespace boot
