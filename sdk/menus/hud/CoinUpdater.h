#pragma once

#include "sdk/menus/hud/CoinGroup.h"

namespace VelmoraSDKSlim {

// The HUD's money counter: follows the stored coins while enabled, whoever changes them.
class CoinUpdater : public CoinGroup {
public:
    // Scene data: pop the icon on every change of the stored coins.
    bool AutoPopAnimation = true;

    // Handler of the storage manager's change of coins.
    void CoinsChanged(int i_Value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VelmoraSDKSlim
