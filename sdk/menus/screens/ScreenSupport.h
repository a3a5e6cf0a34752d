#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/loop/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/utils/ExtensionMethods.h"

namespace screen_support {

// The child `i_Name` below the screen carrying a T. A missing one is reported, naming the screen, and the
// screen goes on without it.
template <class T>
T* FindPart(const engine::Component& i_Screen, std::string_view i_Name) {
    T* found = VelmoraSDKSlim::ExtensionMethods::FindDeepChild<T>(&i_Screen.transform(), i_Name);
    if (found == nullptr) {
        engine::Engine::Get().log().Error(engine::DottedTypeName(typeid(i_Screen)) + " on '" +
                                          i_Screen.gameObject().name() + "': no '" + std::string(i_Name) +
                                          "' with a " + engine::DottedTypeName<T>() + " below it");
    }
    return found;
}

// A callback for the ads manager or the HUD that does nothing once the screen is gone.
template <class T>
std::function<void()> CallWhileAlive(T* i_Screen, void (T::*i_Method)()) {
    return [screen = engine::Ref<T>(i_Screen), i_Method] {
        if (T* live = screen.Get()) (live->*i_Method)();
    };
}

// Hides the object and shows it again after `i_Seconds` of real time, so a paused game still gets it.
inline engine::TweenHandle HideForRealSeconds(engine::GameObject& i_Object, double i_Seconds) {
    i_Object.SetActive(false);
    return engine::Engine::Get().tweens().DelayedCall(
        i_Seconds,
        [object = engine::Ref<engine::GameObject>(&i_Object)] {
            if (engine::GameObject* live = object.Get()) live->SetActive(true);
        },
        true);
}

// The menu settings of the game's configuration, or their defaults when the game has none.
inline const VelmoraSDKSlim::MenuVariablesEditor& MenuSettings() {
    static const VelmoraSDKSlim::MenuVariablesEditor kDefaults;
    const VelmoraSDKSlim::GameConfig* config = VelmoraSDKSlim::GameConfig::Instance();
    return config != nullptr ? config->Menus : kDefaults;
}

}  // namespace screen_support
