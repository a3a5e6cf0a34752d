/*
 * Passes presses of the input button to the input manager, keeps the level label current and pays
 * out coins as flying sprites. A payout stores its total and callback, splits the total into
 * shares and starts one coroutine per sprite, which waits its turn, takes a sprite from the pool
 * and sends it to the counter's icon. A sprite that lands, or cannot be launched, credits one
 * share. The outstanding total and the share size are members read at that moment; the sprites do
 * not carry an amount.
 */
#include "sdk/menus/hud/HUDManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/log/Logger.h"
#include "engine/loop/Engine.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/input/InputManager.h"
#include "sdk/core/pools/PoolManager.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/utils/ExtensionMethods.h"
#include "sdk/menus/hud/CoinLerpAnim.h"

namespace VelmoraSDKSlim {

using GameManagerV1::GameManagerBase;

void HUDManager::OnAwakeEvent() {
    Singleton<HUDManager>::OnAwakeEvent();
    SetRefs();
}

void HUDManager::SetRefs() {
    m_InputButton = ExtensionMethods::FindDeepChild<ExtendedButton>(&transform(), "Input");
    m_CoinUpdater = ExtensionMethods::FindDeepChild<CoinUpdater>(&transform(), "Top Coins");
    m_LevelText = ExtensionMethods::FindDeepChild<engine::ui::Text>(&transform(), "Level ID");
}

void HUDManager::OnEnable() {
    // OnDisable removes the same pairs of object and method, so an addition here needs its
    // counterpart there.
    if (m_InputButton) {
        m_InputButton->OnDownEvent += engine::Bind(this, &HUDManager::InputDown);
        m_InputButton->OnUpEvent += engine::Bind(this, &HUDManager::InputUp);
    }
    GameManagerBase::OnGameReset += engine::Bind(this, &HUDManager::OnReset);
    GameManagerBase::OnLevelReset += engine::Bind(this, &HUDManager::OnReset);
    // Resets that happened while the HUD was disabled were not heard, so the label is refreshed
    // here.
    UpdateCurrentLevelText();
}

void HUDManager::OnDisable() {
    if (m_InputButton) {
        m_InputButton->OnDownEvent -= engine::Bind(this, &HUDManager::InputDown);
        m_InputButton->OnUpEvent -= engine::Bind(this, &HUDManager::InputUp);
    }
    GameManagerBase::OnGameReset -= engine::Bind(this, &HUDManager::OnReset);
    GameManagerBase::OnLevelReset -= engine::Bind(this, &HUDManager::OnReset);
}

void HUDManager::Init() {
    UpdateCurrentLevelText();
}

void HUDManager::OnReset() {
    UpdateCurrentLevelText();
}

void HUDManager::UpdateCurrentLevelText() {
    if (m_LevelText)
        m_LevelText->SetText("Level " + std::to_string(StorageManager::Instance().CurrentLevel()));
}

void HUDManager::InputDown(const engine::ui::PointerEventData& /*i_Data*/) {
    InputManager::Instance().InputDown();
}

void HUDManager::InputUp(const engine::ui::PointerEventData& /*i_Data*/) {
    InputManager::Instance().InputUp();
}

engine::ui::RectTransform* HUDManager::CounterIcon() const {
    return m_CoinUpdater ? m_CoinUpdater->CoinTarget() : nullptr;
}

void HUDManager::AnimateCoins(int i_CoinAmount, const engine::ui::RectTransform& i_SpawnRectTransform,
                              CoinAnimCallback i_Callback) {
    StartPayout(i_CoinAmount, i_SpawnRectTransform, CounterIcon(), std::move(i_Callback));
}

void HUDManager::AnimateCoins(int i_CoinAmount, const engine::ui::RectTransform& i_SpawnRectTransform,
                              engine::ui::RectTransform& i_TargetRectTransform, CoinAnimCallback i_Callback,
                              engine::ui::RectTransform* i_Parent) {
    StartPayout(i_CoinAmount, i_SpawnRectTransform, i_Parent != nullptr ? i_Parent : &i_TargetRectTransform,
                std::move(i_Callback));
}

void HUDManager::StartPayout(int i_CoinAmount, const engine::ui::RectTransform& i_Spawn,
                             engine::ui::RectTransform* i_CoinParent, CoinAnimCallback i_Callback) {
    // Total and callback are stored before the checks below, because PayAtOnce ends in the same
    // crediting code and runs the stored callback.
    m_FullAmountCoinsToReceive = i_CoinAmount;
    m_CoinAnimCallback = std::move(i_Callback);
    engine::Logger& log = engine::Engine::Get().log();

    const GameConfig* config = GameConfig::Instance();
    if (config == nullptr || CounterIcon() == nullptr || i_CoinParent == nullptr) {
        log.Error("HUD: no coin animation settings or no money counter with a 'Coin' icon; the " +
                  std::to_string(i_CoinAmount) + " coins are credited at once");
        PayAtOnce(i_CoinAmount);
        return;
    }
    const Animation::CoinUIAnimData& data = config->HUD.CoinUIAnimData;
    // No more sprites than coins: 3 coins with AmountCoins at 10 launch 3 sprites worth 1 each.
    // For 100 coins and 8 sprites the share is 12.5 rounded up to 13; seven sprites credit 91 and
    // the eighth the remaining 9.
    const int coins = std::min(data.AmountCoins, i_CoinAmount);
    if (coins <= 0) {
        if (i_CoinAmount > 0) {
            log.Error("HUD: CoinUIAnimData.AmountCoins is " + std::to_string(data.AmountCoins) +
                      ", so a payout launches no coin and credits nothing");
        }
        return;
    }
    // Rounded up in single precision, so the last paying coin credits what is left. Near the int limit the
    // rounding can pass the limit, where the share stops.
    const float share = std::ceil(static_cast<float>(i_CoinAmount) / static_cast<float>(coins));
    // An amount of 2147483647 becomes 2147483648 as a float, and with one sprite so does the
    // share. Converting that to int would be undefined, hence the comparison before the cast.
    constexpr float kPastIntLimit = 2147483648.0f;  // 2^31, exact in single precision
    m_AmountCoinsReceivedPerAnim =
        share >= kPastIntLimit ? std::numeric_limits<int>::max() : static_cast<int>(share);
    for (int i = 0; i < coins; ++i) {
        // Sprite i waits i times the delay: with 0.1 seconds they start at 0, 0.1, 0.2 and so on.
        StartCoroutine(LaunchCoin(static_cast<double>(data.DelayBetweenCoins) * i, &i_Spawn, i_CoinParent,
                                  data.AnimData));
    }
}

// The settings are taken by value and the rectangles as Refs because the coroutine outlives the
// call that started it; plain references could dangle after the wait.
engine::Coroutine HUDManager::LaunchCoin(double i_Delay, engine::Ref<const engine::ui::RectTransform> i_Spawn,
                                         engine::Ref<engine::ui::RectTransform> i_Parent,
                                         Animation::CoinLerpAnimData i_LerpData) {
    co_await engine::WaitForSeconds(i_Delay);
    engine::Logger& log = engine::Engine::Get().log();
    const engine::ui::RectTransform* spawn = i_Spawn.Get();
    engine::ui::RectTransform* parent = i_Parent.Get();
    engine::ui::RectTransform* icon = CounterIcon();
    // Checked after the wait, since each of these can disappear during it. The share is still
    // credited, or the payout would never reach its total.
    if (spawn == nullptr || parent == nullptr || icon == nullptr) {
        log.Warning("HUD: a coin's start, parent or counter went away before it flew; its share is credited");
        CreditShare();
        co_return;
    }

    PoolManager& pools = PoolManager::Instance();
    engine::GameObject* object = pools.Dequeue(ePoolType::CoinUI, spawn->position());
    if (object == nullptr) {
        log.Error("HUD: the CoinUI pool gave no coin; its share is credited");
        CreditShare();
        co_return;
    }
    CoinLerpAnim* coin = object->GetComponent<CoinLerpAnim>();
    if (coin == nullptr) {
        log.Error("HUD: the pooled '" + object->name() + "' has no CoinLerpAnim; its share is credited");
        // The object goes back to the pool, as no landing will return it.
        pools.Queue(ePoolType::CoinUI, *object);
        CreditShare();
        co_return;
    }

    // Parented before Animate, which copies the spawn's position, size and local scale; local
    // scale counts relative to the parent.
    object->transform().SetParent(parent, true);
    // The callback holds a Ref instead of this, so a coin that lands after the HUD is gone finds
    // null and does nothing.
    const engine::Ref<HUDManager> hud(static_cast<HUDManager*>(this));
    coin->Animate(*spawn, *icon, i_LerpData, [hud](SpriteLerpAnim& landed) {
        if (HUDManager* live = hud.Get()) live->ReceiveCoins(landed);
    });
}

void HUDManager::ReceiveCoins(SpriteLerpAnim& i_CoinAnimated) {
    // Credited while the coin still sits on the counter, then handed back.
    const bool wasOutstanding = CreditOwedShare();
    // Returned before SettleShare, whose callback may start another payout that draws on the same
    // pool.
    PoolManager::Instance().Queue(ePoolType::CoinUI, i_CoinAnimated.gameObject());
    SettleShare(wasOutstanding);
}

void HUDManager::CreditShare() {
    SettleShare(CreditOwedShare());
}

bool HUDManager::CreditOwedShare() {
    // Rounding up can leave sprites with nothing to credit: 10 coins over 8 sprites give shares of
    // 2, so five sprites pay everything and the last three stop here.
    if (m_FullAmountCoinsToReceive <= 0) return false;
    StorageManager::Instance().CreditCoins(
        std::min(m_FullAmountCoinsToReceive, m_AmountCoinsReceivedPerAnim));
    return true;
}

void HUDManager::SettleShare(bool i_WasOutstanding) {
    // Subtracts the full share even when less was credited, so the total can end below zero.
    m_FullAmountCoinsToReceive -= m_AmountCoinsReceivedPerAnim;
    // Only the share that takes the total from above zero to zero or below runs the callback;
    // surplus sprites arrive with false.
    if (i_WasOutstanding && m_FullAmountCoinsToReceive <= 0) {
        // A copy: the callback may start the next payout, which replaces the stored one.
        const CoinAnimCallback callback = m_CoinAnimCallback;
        ExtensionMethods::InvokeSafe(callback);
    }
}

void HUDManager::PayAtOnce(int i_CoinAmount) {
    m_FullAmountCoinsToReceive = i_CoinAmount;
    // The share equals the total, so a single CreditShare credits everything and runs the
    // callback.
    m_AmountCoinsReceivedPerAnim = i_CoinAmount;
    CreditShare();
}

}  // namespace VelmoraSDKSlim
