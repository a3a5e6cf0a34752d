#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/menus/hud/CoinLerpAnimData.h"
#include "sdk/menus/hud/CoinUpdater.h"
#include "sdk/menus/hud/SpriteLerpAnim.h"
#include "sdk/menus/widgets/ExtendedButton.h"

namespace VelmoraSDKSlim {

// The level's overlay: the money counter, the level label and the full-screen touch area that feeds the
// input manager. A payout flies coin sprites from the pool to the counter, each crediting its share of the
// money as it lands; one payout is tracked at a time.
class HUDManager : public Singleton<HUDManager> {
public:
    using CoinAnimCallback = std::function<void()>;

    // Binds the parts from the children "Input", "Top Coins" and "Level ID"; done when the HUD is created.
    void SetRefs();

    // Pays out from i_SpawnRectTransform to the counter's icon; i_Callback runs once when all is credited.
    void AnimateCoins(int i_CoinAmount, const engine::ui::RectTransform& i_SpawnRectTransform,
                      CoinAnimCallback i_Callback);
    // The coins hang under i_Parent, or under i_TargetRectTransform without one, and always fly to the
    // counter's icon. A payout replaces the one before: coins of that one still flying credit against it.
    void AnimateCoins(int i_CoinAmount, const engine::ui::RectTransform& i_SpawnRectTransform,
                      engine::ui::RectTransform& i_TargetRectTransform, CoinAnimCallback i_Callback,
                      engine::ui::RectTransform* i_Parent);

    void Init();
    void UpdateCurrentLevelText();
    // A coin landed: it goes back to the pool and its share is credited.
    void ReceiveCoins(SpriteLerpAnim& i_CoinAnimated);

    void InputDown(const engine::ui::PointerEventData& i_Data);
    void InputUp(const engine::ui::PointerEventData& i_Data);
    void OnReset();

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::RectTransform* CounterIcon() const;
    void StartPayout(int i_CoinAmount, const engine::ui::RectTransform& i_Spawn,
                     engine::ui::RectTransform* i_CoinParent, CoinAnimCallback i_Callback);
    engine::Coroutine LaunchCoin(double i_Delay, engine::Ref<const engine::ui::RectTransform> i_Spawn,
                                 engine::Ref<engine::ui::RectTransform> i_Parent,
                                 Animation::CoinLerpAnimData i_LerpData);
    // The landing of one coin's share, also for a coin that could not fly.
    void CreditShare();
    // Adds the coin's share while some of the payout is owed; true when it was.
    bool CreditOwedShare();
    // Counts the share as received and runs the callback when this share completed the payout.
    void SettleShare(bool i_WasOutstanding);
    // When the coins cannot fly at all the money still arrives.
    void PayAtOnce(int i_CoinAmount);

    engine::Ref<ExtendedButton> m_InputButton;
    engine::Ref<CoinUpdater> m_CoinUpdater;
    engine::Ref<engine::ui::Text> m_LevelText;
    int m_FullAmountCoinsToReceive = 0;
    int m_AmountCoinsReceivedPerAnim = 0;
    CoinAnimCallback m_CoinAnimCallback;
};

}  // namespace VelmoraSDKSlim
