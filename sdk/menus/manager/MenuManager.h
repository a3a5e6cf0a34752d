#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/singleton/eExecutionOrder.h"

namespace VelmoraSDKSlim::MenuManagerV1 {

class MenuManager;
class MenuScreenBase;
class MenuScreensRefs;

// Opens and closes the full-screen menus by the class name of their screen. Screens are not stacked:
// opening one leaves the others as they are. Every game reset hides all screens but those that stay shown.
class MenuManagerBase : public Singleton<MenuManager> {
public:
    static constexpr int ExecutionOrder = eExecutionOrderBase::MenuManager;

    // Set by the registry when the screen root is created; null until then.
    engine::Ref<MenuManagerV1::MenuScreensRefs> MenuScreensRefs;
    // Object names of the screens whose opening has finished and whose closing has not; an opening of an
    // open screen appends its name again.
    std::vector<std::string> OpenedScreens;

    // Unknown names, and calls before the screen root exists, do nothing.
    void OpenMenuScreen(std::string_view i_MenuScreen);
    void CloseMenuScreen(std::string_view i_MenuScreen);
    void CloseAll();
    bool IsScreenOpened(std::string_view i_MenuScreen) const;

    // Empties the bookkeeping and resets every screen, without open or close notifications.
    virtual void OnCoreLoop_Reset();
    virtual void OnMenu_ScreenOpenStart(MenuScreenBase& i_MenuScreen);
    virtual void OnMenu_ScreenOpenEnd(MenuScreenBase& i_MenuScreen);
    virtual void OnMenu_ScreenCloseStart(MenuScreenBase& i_MenuScreen);
    virtual void OnMenu_ScreenCloseEnd(MenuScreenBase& i_MenuScreen);

protected:
    MenuManagerBase() = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    MenuScreenBase* Find(std::string_view i_MenuScreen) const;
};

// The game's menu manager; it adds nothing.
class MenuManager : public MenuManagerBase {};

}  // namespace VelmoraSDKSlim::MenuManagerV1
