#pragma once

#include "sdk/menus/hud/CoinUIAnimData.h"

namespace VelmoraSDKSlim {

// The HUD section of GameConfig. The coin animation has no built-in values: all of them come from the asset.
class HUDVariablesEditorBase {
public:
    Animation::CoinUIAnimData CoinUIAnimData;

    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        visitor("CoinUIAnimData", CoinUIAnimData);
    }
};

// The game's own HUD settings join here.
class HUDVariablesEditor : public HUDVariablesEditorBase {};

}  // namespace VelmoraSDKSlim
