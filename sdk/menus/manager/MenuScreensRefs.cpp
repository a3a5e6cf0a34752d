/*
 * Registers the screens below this object under their class names and hands itself to the menu
 * manager, which then uses it for lookups and for walking all screens. The map answers lookups,
 * while a second list keeps the order of registration. ScreensList is separate from both and
 * serves HideAllScreens.
 */
#include "sdk/menus/manager/MenuScreensRefs.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "sdk/menus/manager/MenuManager.h"
#include "sdk/menus/manager/MenuScreenBase.h"

namespace VelmoraSDKSlim::MenuManagerV1 {

void MenuScreensRefs::Awake() {
    MenuManager::Instance().MenuScreensRefs = this;
    for (MenuScreenBase* screen : gameObject().GetComponentsInChildren<MenuScreenBase>(true))
        AddScreen(ClassNameOf(*screen), *screen);
}

std::string MenuScreensRefs::ClassNameOf(const MenuScreenBase& i_Screen) {
    const std::string dotted = engine::DottedTypeName(typeid(i_Screen));
    const std::size_t lastDot = dotted.rfind('.');
    // Keeps what follows the last dot: "Game.Menus.ShopScreen" becomes "ShopScreen", and a name
    // without a dot stays whole.
    return lastDot == std::string::npos ? dotted : dotted.substr(lastDot + 1);
}

void MenuScreensRefs::AddScreen(const std::string& i_Name, MenuScreenBase& i_MenuScreenBase) {
    // The first screen of a class keeps the name; a later one enters neither container.
    if (MenuScreenList.contains(i_Name)) return;
    MenuScreenList.emplace(i_Name, &i_MenuScreenBase);
    m_RegistrationOrder.emplace_back(&i_MenuScreenBase);
}

MenuScreenBase* MenuScreensRefs::Find(std::string_view i_Name) const {
    const auto at = MenuScreenList.find(i_Name);
    return at != MenuScreenList.end() ? at->second.Get() : nullptr;
}

std::vector<MenuScreenBase*> MenuScreensRefs::ScreensInOrder() const {
    std::vector<MenuScreenBase*> screens;
    for (const engine::Ref<MenuScreenBase>& screen : m_RegistrationOrder) {
        // Screens destroyed since registration are skipped, so callers get no null pointers.
        if (MenuScreenBase* live = screen.Get()) screens.push_back(live);
    }
    return screens;
}

void MenuScreensRefs::HideAllScreens() {
    for (const engine::Ref<MenuScreenBase>& screen : ScreensList) {
        if (MenuScreenBase* live = screen.Get()) live->gameObject().SetActive(false);
    }
}

void MenuScreensRefs::reloadScreensList() {
    // Rebuilt from the direct children only, whereas Awake searches the children's components.
    ScreensList.clear();
    for (engine::Transform* child : transform().Children())
        ScreensList.emplace_back(child->gameObject().GetComponent<MenuScreenBase>());
}

}  // namespace VelmoraSDKSlim::MenuManagerV1
