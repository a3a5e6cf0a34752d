/*
 * Shows the final loss and turns a tap on its button into a game reset, after which the screen
 * closes; the handler is attached on opening and cleared on closing, so repeated openings do not
 * stack it.
 */
#include "sdk/menus/screens/Screen_LevelFailed.h"

#include "sdk/core/gamestate/GameManager.h"
#include "sdk/menus/screens/ScreenSupport.h"

void Screen_LevelFailed::Awake() {
    MenuScreenBase::Awake();
    m_TapToRestart = screen_support::FindPart<engine::ui::Button>(*this, "Tap To Restart");
}

void Screen_LevelFailed::OnEnable() {
    MenuScreenBase::OnEnable();
    if (m_TapToRestart) m_TapToRestart->onClick += engine::Bind(this, &Screen_LevelFailed::OnTapToRestart);
}

void Screen_LevelFailed::OnDisable() {
    MenuScreenBase::OnDisable();
    if (m_TapToRestart) m_TapToRestart->onClick.Clear();
}

void Screen_LevelFailed::OnTapToRestart() {
    VelmoraSDKSlim::GameManager::Instance().ResetGame();
    Close();
}
