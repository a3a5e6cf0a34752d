/*
 * Groups the debug, input, HUD, menu and ad settings in one asset class, reached through a shared
 * instance. A visitor walks the sections by name, and sections with their own VisitFields can be
 * walked further the same way.
 */
#pragma once

#include "sdk/ads/settings/AdsMediation.h"
#include "sdk/core/settings/DebugVariablesEditor.h"
#include "sdk/core/settings/HUDVariablesEditor.h"
#include "sdk/core/settings/InputVariablesEditor.h"
#include "sdk/core/settings/MenuVariablesEditor.h"
#include "sdk/core/singleton/SingletonAsset.h"

namespace VelmoraSDKSlim {

// The game's configuration asset (assets/settings/GameConfig.json).
class GameConfig : public SingletonAsset<GameConfig> {
public:
    DebugVariablesEditor Debug;
    InputVariablesEditor Input;
    HUDVariablesEditor HUD;
    MenuVariablesEditor Menus;
    // The type is qualified because the member has the same name as its class.
    VelmoraSDKSlim::AdsMediation AdsMediation;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("Debug", Debug);
        visitor("Input", Input);
        visitor("HUD", HUD);
        visitor("Menus", Menus);
        visitor("AdsMediation", AdsMediation);
    }
};

}  // namespace VelmoraSDKSlim
