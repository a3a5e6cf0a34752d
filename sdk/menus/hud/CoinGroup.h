#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/menus/animators/Scaler.h"

namespace VelmoraSDKSlim {

// A coin icon with a number beside it; the icon pops when the number changes with a pop.
class CoinGroup : public engine::Component {
public:
    // Binds the parts from the children: the first text inside, the icon "Coin" and the first Scaler inside
    // the icon. Done when the group is created.
    void SetRefs();

    // The icon, where flying coins come from or go to; null when the group has none.
    engine::ui::RectTransform* CoinTarget() const { return m_CoinTarget.Get(); }

    virtual void SetCoins(int i_Value, bool i_PopAnim);
    // Shows the value in plain decimal, without grouping.
    void SetCoinText(int i_Value);
    // Finishes a pop in progress at once and starts a new one.
    void Pop();

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> m_CoinText;
    engine::Ref<engine::ui::RectTransform> m_CoinTarget;
    engine::Ref<Scaler> m_IconScaler;
};

}  // namespace VelmoraSDKSlim
