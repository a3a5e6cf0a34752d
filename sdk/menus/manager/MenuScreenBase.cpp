/*
 * Runs opening and closing as start, animation and end steps, with the menu manager told at the
 * start and the end. An override of an animation step must reach the end step itself, or the
 * manager's list of opened screens is not updated.
 */
#include "sdk/menus/manager/MenuScreenBase.h"

#include "engine/core/GameObject.h"
#include "sdk/menus/manager/MenuManager.h"

namespace VelmoraSDKSlim::MenuManagerV1 {

void MenuScreenBase::Reset() {
    // Sets the object directly, so the manager has to clear its own list.
    gameObject().SetActive(!HideOnReset);
}

void MenuScreenBase::Open() {
    OnScreenOpenStart();
}

void MenuScreenBase::OnScreenOpenStart() {
    MenuManager::Instance().OnMenu_ScreenOpenStart(*this);
    OpenAnim();
}

void MenuScreenBase::OpenAnim() {
    gameObject().SetActive(true);
    // Reported after activation, so the manager's handler finds the object already switched on.
    OnScreenOpenEnd();
}

void MenuScreenBase::OnScreenOpenEnd() {
    MenuManager::Instance().OnMenu_ScreenOpenEnd(*this);
}

void MenuScreenBase::Close() {
    OnScreenCloseStart();
}

void MenuScreenBase::OnScreenCloseStart() {
    MenuManager::Instance().OnMenu_ScreenCloseStart(*this);
    CloseAnim();
}

void MenuScreenBase::CloseAnim() {
    gameObject().SetActive(false);
    OnScreenCloseEnd();
}

void MenuScreenBase::OnScreenCloseEnd() {
    MenuManager::Instance().OnMenu_ScreenCloseEnd(*this);
}

// The engine has no edit mode: whenever these can be called, it is playing.
void MenuScreenBase::OpenDebug() {
    Open();
}

void MenuScreenBase::CloseDebug() {
    Close();
}

}  // namespace VelmoraSDKSlim::MenuManagerV1
