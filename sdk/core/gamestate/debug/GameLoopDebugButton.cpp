/*
 * Turns a press into one simulated game-loop step: while the component is enabled, onDown runs
 * Click, which passes m_Type to the game manager.
 */
#include "sdk/core/gamestate/debug/GameLoopDebugButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/EnumNames.h"
#include "sdk/core/gamestate/GameManager.h"

namespace VelmoraSDKSlim::Debugging {

void GameLoopDebugButton::SetRefs() {
    m_Button = gameObject().GetComponent<ExtendedButton>();
    gameObject().SetName(std::string(engine::EnumName(m_Type)));
}

void GameLoopDebugButton::OnEnable() {
    // Without a button found by SetRefs, nothing is subscribed, and OnDisable skips likewise.
    if (m_Button) m_Button->onDown += engine::Bind(this, &GameLoopDebugButton::Click);
}

void GameLoopDebugButton::OnDisable() {
    if (m_Button) m_Button->onDown -= engine::Bind(this, &GameLoopDebugButton::Click);
}

void GameLoopDebugButton::Click() {
    GameManager::Instance().SimulateGameLoop(m_Type);
}

}  // namespace VelmoraSDKSlim::Debugging
