/*
 * Polls the game state and the debug settings on each update and switches the overlay's parts on
 * or off to match. The click handlers change only a flag, m_ShowButtons or the one in the cached
 * config, and the next Update turns it into visibility.
 */
#include "sdk/core/gamestate/debug/GameLoopDebugButtonManager.h"

#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/settings/GameConfig.h"

namespace VelmoraSDKSlim::Debugging {

namespace {

// Accepts null so that unset scene references can be passed in. Comparing with activeSelf first
// keeps SetActive from running on updates where nothing changed.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void GameLoopDebugButtonManager::OnEnable() {
    if (SwitchButtonsState)
        SwitchButtonsState->onClick += engine::Bind(this, &GameLoopDebugButtonManager::SwitchButtons);
    if (HideButton) HideButton->onClick += engine::Bind(this, &GameLoopDebugButtonManager::HideForTheRun);
}

void GameLoopDebugButtonManager::OnDisable() {
    if (SwitchButtonsState) SwitchButtonsState->onClick.Clear();
    if (HideButton) HideButton->onClick.Clear();
}

void GameLoopDebugButtonManager::HideForTheRun() {
    // The cached settings asset changes, not the file: the next launch shows the overlay again.
    if (GameConfig* config = GameConfig::Instance()) config->Debug.SetShowGameLoopButtons(false);
}

void GameLoopDebugButtonManager::Update() {
    const eGameState state = GameManager::Instance().GameState;
    const GameConfig* config = GameConfig::Instance();
    const bool shown = (state == eGameState::Playing || state == eGameState::Idle) && config != nullptr &&
                       config->Debug.ShowGameLoopButtons();
    SetShown(SwitchButtonsState ? &SwitchButtonsState->gameObject() : nullptr, shown);
    SetShown(HideButton ? &HideButton->gameObject() : nullptr, shown);
    // While the overlay shows and m_ShowButtons is still at its initial false, the switch and the
    // hide button are visible but the step buttons are not.
    SetShown(ButtonsParent.Get(), shown && m_ShowButtons);
}

}  // namespace VelmoraSDKSlim::Debugging
