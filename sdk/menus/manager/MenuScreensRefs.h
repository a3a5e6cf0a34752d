#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/core/singleton/eExecutionOrder.h"

namespace VelmoraSDKSlim::MenuManagerV1 {

class MenuScreenBase;

// The registry of screens, on the root object under which they all lie. When it is created it hands itself
// to the menu manager and registers every screen below it, inactive ones too, by class name.
class MenuScreensRefs : public engine::Component {
public:
    static constexpr int ExecutionOrder = eExecutionOrderBase::MenuScreenRef;

    // The root's direct children's screens, refreshed by reloadScreensList; an entry is empty for a child
    // without one.
    std::vector<engine::Ref<MenuScreenBase>> ScreensList;

    // Keeps the first screen registered under a name; a later one of the same class is ignored.
    void AddScreen(const std::string& i_Name, MenuScreenBase& i_MenuScreenBase);
    MenuScreenBase* Find(std::string_view i_Name) const;
    // The registered screens in registration (hierarchy) order.
    std::vector<MenuScreenBase*> ScreensInOrder() const;

    void HideAllScreens();
    void reloadScreensList();

    // The key a screen is registered under: its class name without namespaces, "Screen_Settings".
    static std::string ClassNameOf(const MenuScreenBase& i_Screen);

protected:
    void Awake() override;

private:
    std::map<std::string, engine::Ref<MenuScreenBase>, std::less<>> MenuScreenList;
    std::vector<engine::Ref<MenuScreenBase>> m_RegistrationOrder;
};

}  // namespace VelmoraSDKSlim::MenuManagerV1
