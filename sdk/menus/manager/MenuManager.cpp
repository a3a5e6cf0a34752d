/*
 * Finds screens by name in the registry and passes open and close requests on to them. The screens
 * report back at the start and end of each change, and the end reports maintain OpenedScreens. A
 * screen with a longer transition therefore counts as opened only when it reaches its end step.
 */
#include "sdk/menus/manager/MenuManager.h"

#include <algorithm>

#include "sdk/core/gamestate/GameManager.h"
#include "sdk/menus/manager/MenuScreenBase.h"
#include "sdk/menus/manager/MenuScreensRefs.h"

namespace VelmoraSDKSlim::MenuManagerV1 {

using GameManagerV1::GameManagerBase;

void MenuManagerBase::OnEnable() {
    GameManagerBase::OnGameReset += engine::Bind(this, &MenuManagerBase::OnCoreLoop_Reset);
}

void MenuManagerBase::OnDisable() {
    GameManagerBase::OnGameReset -= engine::Bind(this, &MenuManagerBase::OnCoreLoop_Reset);
}

MenuScreenBase* MenuManagerBase::Find(std::string_view i_MenuScreen) const {
    const MenuManagerV1::MenuScreensRefs* registry = MenuScreensRefs.Get();
    return registry != nullptr ? registry->Find(i_MenuScreen) : nullptr;
}

void MenuManagerBase::OpenMenuScreen(std::string_view i_MenuScreen) {
    if (MenuScreenBase* screen = Find(i_MenuScreen)) screen->Open();
}

void MenuManagerBase::CloseMenuScreen(std::string_view i_MenuScreen) {
    if (MenuScreenBase* screen = Find(i_MenuScreen)) screen->Close();
}

void MenuManagerBase::CloseAll() {
    if (MenuManagerV1::MenuScreensRefs* registry = MenuScreensRefs.Get()) {
        // Closes every registered screen, open or not, so screens already hidden also send their
        // close reports.
        for (MenuScreenBase* screen : registry->ScreensInOrder())
            screen->Close();
    }
}

bool MenuManagerBase::IsScreenOpened(std::string_view i_MenuScreen) const {
    const MenuScreenBase* screen = Find(i_MenuScreen);
    // The lookup uses the class name but OpenedScreens holds object names, so the screen is found
    // first and its object's name is compared. A class ShopScreen on an object "Shop" is asked for
    // as the former and listed as the latter.
    return screen != nullptr &&
           std::ranges::find(OpenedScreens, screen->gameObject().name()) != OpenedScreens.end();
}

void MenuManagerBase::OnCoreLoop_Reset() {
    // Cleared here because the base Reset skips the close steps, so no end report would remove the
    // names.
    OpenedScreens.clear();
    if (MenuManagerV1::MenuScreensRefs* registry = MenuScreensRefs.Get()) {
        for (MenuScreenBase* screen : registry->ScreensInOrder())
            screen->Reset();
    }
}

void MenuManagerBase::OnMenu_ScreenOpenStart(MenuScreenBase& /*i_MenuScreen*/) {}

void MenuManagerBase::OnMenu_ScreenOpenEnd(MenuScreenBase& i_MenuScreen) {
    OpenedScreens.push_back(i_MenuScreen.gameObject().name());
}

void MenuManagerBase::OnMenu_ScreenCloseStart(MenuScreenBase& /*i_MenuScreen*/) {}

void MenuManagerBase::OnMenu_ScreenCloseEnd(MenuScreenBase& i_MenuScreen) {
    const auto at = std::ranges::find(OpenedScreens, i_MenuScreen.gameObject().name());
    // A screen that was not listed changes nothing, which CloseAll relies on.
    if (at != OpenedScreens.end()) OpenedScreens.erase(at);
}

}  // namespace VelmoraSDKSlim::MenuManagerV1
