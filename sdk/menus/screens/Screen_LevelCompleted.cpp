/*
 * Runs the win screen from its opening to the reset of the game. Awake finds the parts, OnEnable
 * arms the buttons and the base reward, and the player then claims a multiplied reward through a
 * video or declines it. Both ways meet in PayOut, whose coin animation reports to
 * OnAnimationFinished, which schedules the reset. The flag m_CanClickButtons is shared by both
 * buttons, so an accepted press on one blocks the other.
 */
#include "sdk/menus/screens/Screen_LevelCompleted.h"

#include "sdk/ads/AdsManager.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/menus/hud/HUDManager.h"
#include "sdk/menus/screens/ScreenSupport.h"

using VelmoraSDKSlim::AdsManager;

void Screen_LevelCompleted::Awake() {
    MenuScreenBase::Awake();
    m_CoinGroup = screen_support::FindPart<VelmoraSDKSlim::CoinGroup>(*this, "Coin Group");
    // The group wakes after the screen's first opening has set its amount, so it is bound here.
    if (m_CoinGroup) m_CoinGroup->SetRefs();
    rewardSlider = screen_support::FindPart<RewardSlider>(*this, "Reward Slider");
    m_ClaimRV = screen_support::FindPart<VelmoraSDKSlim::ExtendedButton>(*this, "Claim RV Button");
    m_NoThanks = screen_support::FindPart<engine::ui::Button>(*this, "No Thanks Button");
}

void Screen_LevelCompleted::OnEnable() {
    MenuScreenBase::OnEnable();
    const bool videoReady = AdsManager::Instance().IsRewardVideoLoaded();
    if (m_ClaimRV) {
        m_ClaimRV->SetInteractable(videoReady);
        // OnDisable clears this handler again; otherwise each reopening would add another and one
        // press would run the method several times.
        m_ClaimRV->onClick += engine::Bind(this, &Screen_LevelCompleted::OnClaimRVButton);
    }
    if (rewardSlider) rewardSlider->SetEnableState(videoReady);
    if (m_NoThanks) {
        m_NoThanks->onClick += engine::Bind(this, &Screen_LevelCompleted::OnNoThanksButtons);
        // A timer still pending from an earlier opening is cancelled first, or it would show the
        // button too early this time.
        m_ShowNoThanks.Kill();
        m_ShowNoThanks = screen_support::HideForRealSeconds(
            m_NoThanks->gameObject(), screen_support::MenuSettings().TimeToShowNoThanks);
    }
    m_CanClickButtons = true;
    // Set anew on each opening, because ClaimRewardSuccess multiplies the amount in place.
    m_MoneyToReceive = k_BaseReward;
    if (m_CoinGroup) m_CoinGroup->SetCoins(k_BaseReward, false);
}

void Screen_LevelCompleted::OnDisable() {
    MenuScreenBase::OnDisable();
    if (m_ClaimRV) m_ClaimRV->onClick.Clear();
    if (m_NoThanks) m_NoThanks->onClick.Clear();
}

void Screen_LevelCompleted::OnClaimRVButton() {
    AdsManager& ads = AdsManager::Instance();
    if (!m_CanClickButtons || !ads.IsRewardVideoLoaded()) return;
    // Closed before the request, so that a failure reported at once can open it again without
    // being overwritten here.
    m_CanClickButtons = false;
    // The needle stays where it is, so a second attempt after a failed video keeps the same multiplier.
    if (rewardSlider) rewardSlider->SetSliderState(false);
    ads.ShowRewardVideo(screen_support::CallWhileAlive(this, &Screen_LevelCompleted::ClaimRewardSuccess),
                        screen_support::CallWhileAlive(this, &Screen_LevelCompleted::ClaimRewardFailed),
                        VelmoraSDKSlim::AdPlacements::LevelCompletedClaimRV);
}

void Screen_LevelCompleted::ClaimRewardSuccess() {
    // With the needle at 3.7 the position is 3; a multiplier of 4 there turns 200 into 800.
    // Without a slider the base reward is paid.
    if (rewardSlider) m_MoneyToReceive *= rewardSlider->RewardValue();
    if (m_CoinGroup) m_CoinGroup->SetCoins(m_MoneyToReceive, false);
    PayOut();
}

void Screen_LevelCompleted::ClaimRewardFailed() {
    m_CanClickButtons = true;
}

void Screen_LevelCompleted::OnNoThanksButtons() {
    if (!m_CanClickButtons) return;
    m_CanClickButtons = false;
    PayOut();
}

void Screen_LevelCompleted::PayOut() {
    // The coins fly from the group's icon; a screen without one sends them from its own middle.
    const engine::ui::RectTransform* icon = m_CoinGroup ? m_CoinGroup->CoinTarget() : nullptr;
    const auto* spawn = icon != nullptr ? icon : dynamic_cast<const engine::ui::RectTransform*>(&transform());
    if (spawn == nullptr) {
        engine::Engine::Get().log().Error("Screen_LevelCompleted on '" + gameObject().name() +
                                          "' is not a UI element; its reward cannot be paid out");
        return;
    }
    VelmoraSDKSlim::HUDManager::Instance().AnimateCoins(
        m_MoneyToReceive, *spawn,
        screen_support::CallWhileAlive(this, &Screen_LevelCompleted::OnAnimationFinished));
}

void Screen_LevelCompleted::OnAnimationFinished() {
    // Keeps both buttons dead during the half second before the reset.
    m_CanClickButtons = false;
    // The callback captures nothing of the screen, so it does not depend on the screen still
    // existing. The last argument counts real time, as in HideForRealSeconds.
    engine::Engine::Get().tweens().DelayedCall(
        k_ResetDelaySeconds, [] { VelmoraSDKSlim::GameManager::Instance().ResetGame(); }, true);
}
