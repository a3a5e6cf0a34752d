/*
 * Shows a coin count and pops its icon, using references looked up in Awake; each use checks its
 * reference, so an absent child just disables that part.
 */
#include "sdk/menus/hud/CoinGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "sdk/core/utils/ExtensionMethods.h"

namespace VelmoraSDKSlim {

void CoinGroup::Awake() {
    SetRefs();
}

void CoinGroup::SetRefs() {
    m_CoinText = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    m_CoinTarget = ExtensionMethods::FindDeepChild<engine::ui::RectTransform>(&transform(), "Coin");
    // Searched only below the coin, so the coin must be found first.
    m_IconScaler = m_CoinTarget ? m_CoinTarget->gameObject().GetComponentInChildren<Scaler>(true) : nullptr;
}

void CoinGroup::SetCoins(int i_Value, bool i_PopAnim) {
    SetCoinText(i_Value);
    if (i_PopAnim) Pop();
}

void CoinGroup::SetCoinText(int i_Value) {
    if (m_CoinText) m_CoinText->SetText(std::to_string(i_Value));
}

void CoinGroup::Pop() {
    if (!m_IconScaler) return;
    // Completes a pop still running, so quick calls do not leave the icon mid-scale.
    m_IconScaler->StopAnimation();
    m_IconScaler->StartAnimation();
}

}  // namespace VelmoraSDKSlim
